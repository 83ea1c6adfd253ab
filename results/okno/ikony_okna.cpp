// The icons menu of the status bar ("Ikony") and "[I]Rozmiar ikon". Each
// item of the icons menu is the twin of a display switch of the "Pokaż"
// menu: it runs that item's handler and shows its tick. The menu offers
// only what the model has.
#include <algorithm>
#include <string>
#include <utility>

#include "komunikaty/okno_ikon.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/okno_wynikow.h"

namespace qd6::wyniki {

namespace {

// A plane element in use carries a beam of a plate: a flange width (byte
// 26) or a beam width (byte 29).
bool SaBelkiWPlycie(const Wyniki& w) {
  return std::any_of(w.ElementyPlaskie.begin(), w.ElementyPlaskie.end(), [](const TElementPlaski& e) {
    return e.Wezly[0] > 0 && (e.SzerokoscPolki != 0 || e.SzerokoscBelki != 0);
  });
}

}  // namespace

MenuIkonOkna::MenuIkonOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

void MenuIkonOkna::PodlaczMenuIkon() {
  Okno.RozmiarIkon.OnClick = [this](ui::Component*) { PokazOknoIkon(); };
  CzcionkaPlus.OnClick = [this](ui::Component*) { CzcionkaPlusClick(); };
  CzcionkaMinus.OnClick = [this](ui::Component*) { CzcionkaMinusClick(); };
  BlizniakiIkon_ = {
      {&WymiarIkon, &Okno.RozmiarIkon},         {&IkonaWezla, &Okno.IkonyWezlow},       {&NumeryW, &Okno.NumeryWezlow},
      {&NumeryPr, &Okno.NumeryBelek},           {&NumeryPl, &Okno.NumeryPlaskich},      {&MarkeryWezlow, &Okno.TylkoMarkery},
      {&MarkeryPlyt, &Okno.PokazMarkerEl},      {&IkonyPrzegubu, &Okno.PrzegubyPokaz},  {&IkonyMasy, &Okno.MasySkupione},
      {&UkladyDlaPretow, &Okno.UkladyBelek},    {&UkladyDlaPlyt, &Okno.UkladyPlaskich}, {&IkonyOsiZ, &Okno.TylkoOsZ},
      {&UkladyDlaWezlow, &Okno.UkladyWezlowe},  {&UkladyDlaScian, &Okno.UkladScian}};
  for (const auto& [ikona, pokaz] : BlizniakiIkon_)
    ikona->OnClick = [ikona = ikona, pokaz = pokaz](ui::Component*) {
      pokaz->Click();
      ikona->SetChecked(pokaz->Checked());
    };
  // The beams in plates have no twin in the display menu.
  IkonyBelek.OnClick = [this](ui::Component*) {
    Okno.Przelacz(IkonyBelek, w_.Rysunek.Pokaz.BelkiWPlycie);
    Okno.PaintBoxSzkicPaint();
  };
}

void MenuIkonOkna::PokazMenuIkon() {
  const Wyniki& w = w_;
  const TypModeluZadania t = w.TypModelu();
  const bool prety = !w.ElementyPretowe.empty(), plaskie = w.LiczbaPlaskich() > 0;
  const bool grunt = w.SiatkaGruntu;
  bool wspolrzedne = false;
  for (const TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu) wspolrzedne = wspolrzedne || m.Rodzaj == kOdczytWspolrzednych;
  const bool ramy = t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska ||
                    t == TypModeluZadania::Ruszt || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  NumeryPr.SetVisible(prety);
  NumeryPl.SetVisible(plaskie);
  MarkeryWezlow.SetVisible(wspolrzedne);
  MarkeryPlyt.SetVisible(!w.Rysunek.MarkeryElementow.empty() || !w.Rysunek.MarkeryPretow.empty());
  IkonyPrzegubu.SetVisible(SaPrzegubyModelu(w));
  IkonyMasy.SetVisible(w.Plik("MAS", 1).Istnieje() && Okno.Dynamika.Checked());
  UkladyDlaPretow.SetVisible(ramy && prety && !grunt);
  UkladyDlaPlyt.SetVisible(t == TypModeluZadania::Powloka && plaskie && !grunt);
  IkonyOsiZ.SetVisible(UkladyDlaPlyt.Visible());
  WybranePlaskieIko.SetVisible(Okno.SpeedButtonMenu.Down() && plaskie);
  UkladyDlaWezlow.SetVisible(!w.UkladyWezlow.empty() && !grunt);
  UkladyDlaScian.SetVisible(SaPodporyWScianach(w));
  IkonyBelek.SetVisible(SaBelkiWPlycie(w));
  IkonyBelek.SetChecked(w.Rysunek.Pokaz.BelkiWPlycie);
  // The ticks of the twins.
  for (const auto& [ikona, pokaz] : BlizniakiIkon_)
    ikona->SetChecked(pokaz->Checked());
  const ui::TPoint p = Okno.Mysz();
  PopupMenuIkony.Popup(p.X, p.Y);
}

// The read-out font one step up or down within 1 to 14; the size is
// written back to the settings at once and the picture repainted.
void MenuIkonOkna::ZmienCzcionkeOdczytow(int krok) {
  int& czcionka = w_.Rysunek.CzcionkaRysunku;
  czcionka = std::clamp(czcionka + krok, 1, 14);
  static_cast<void>(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "Czcionka", std::to_string(czcionka)));  // a setting: a failed write keeps the stored one
  Okno.PaintBoxSzkicPaint();
}

void MenuIkonOkna::CzcionkaPlusClick() { ZmienCzcionkeOdczytow(1); }

void MenuIkonOkna::CzcionkaMinusClick() { ZmienCzcionkeOdczytow(-1); }

}  // namespace qd6::wyniki
