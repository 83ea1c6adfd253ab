// The map and isoline items of the deflection menu: one displacement
// component over the plane elements as colour classes with their legend or
// as isolines, in place of the deformed model; the correction vector of
// the displacements; the magnification of the deformed shape.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "results/okno/dialogi_widoku.h"
#include "results/dialogi/inne_zadanie.h"
#include "results/dialogi/obciazenie_ciagle.h"
#include "results/dialogi/wektor_korekty.h"
#include "platform/pliki.h"
#include "results/odswiezanie.h"
#include "results/przemieszczenia.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/widok.h"

namespace qd6::wyniki {

MenuUgiecOkna::MenuUgiecOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

void MenuUgiecOkna::PodlaczMenuUgiec() {
  MapaUgiec.OnClick = [this](ui::Component*) { MapaUgiecClick(false); };
  WarstwiceUgiec.OnClick = [this](ui::Component*) { MapaUgiecClick(true); };
  // "Dodaj wektor..": the correction vector added to every displacement;
  // on OK the picture is fitted and centred again.
  ui::MenuItem* dodaj = PopupMenuUgiecia.Add("DodajUgiecie", "Dodaj wektor..");
  dodaj->OnClick = [this](ui::Component*) {
    if (!PokazWektorKorekty(w_)) return;
    OdswiezWidok(w_);
    Okno.PaintBoxSzkicPaint();
  };
  SkalaUgiec.OnClick = [this](ui::Component*) { SkalaUgiecClick(); };
  // "Obc.pow.wpływu": the shown deflections of a plate taken as an
  // influence surface, its two signs written as loads for the editor.
  PopupMenuUgiecia.Add("ObcPowWplywu", "Obc.pow.wpływu")->OnClick = [this](ui::Component*) {
    Okno.UstawDostepPrzyciskow(false);
    static_cast<void>(ObciazeniePowierzchniWplywu(w_));  // the dialog says what it wrote
    Okno.UstawDostepPrzyciskow(true);
  };
  PopupMenuUgiecia.Add("DodajInne", "Dodaj inne")->OnClick = [this](ui::Component*) { DodajInneClick(); };
  PopupMenuUgiecia.Add("DodajOdSkurczu", "Dodaj od skurczu")->OnClick = [this](ui::Component*) {
    DodajOdSkurczuClick();
  };
  Okno.PodlaczAnimacje();
}

// "Dodaj inne" / "Usuń inne": the deflections of a variant of another task
// of the same model, times a scale, added to those shown, or removed; the
// shown deflections are rebuilt and the picture fitted again.
void MenuUgiecOkna::DodajInneClick() {
  Wyniki& w = w_;
  if (!w.UgieciaInnegoZadania.empty()) {
    if (!Komunikat(w, "PYTANIE", "Usunąć dodane ugięcia?", "", "Tak", "Nie")) return;
    w.UgieciaInnegoZadania.clear();
    w.ZadanieInne.clear();
  } else {
    Okno.UstawDostepPrzyciskow(false);
    const std::string folder = w.Folder.empty() ? platform::GetCurrentFolder() : w.Folder;
    Okno.OpenPictureDialogSkurcz.Filter = "Zadania (*.OGL)|*.OGL";
    Okno.OpenPictureDialogSkurcz.InitialDir = folder;
    const std::string biezacy = platform::GetCurrentFolder();
    const bool wybrany = Okno.OpenPictureDialogSkurcz.Execute();
    // The dialog moves the current folder to the file's; it goes back.
    (void)platform::SetCurrentFolder(biezacy);  // the program's working folder, which exists
    if (wybrany) {
      // The task is the chosen name without its extension, in its folder.
      std::filesystem::path p(Okno.OpenPictureDialogSkurcz.FileName);
      if (!p.is_absolute()) p = std::filesystem::path(folder) / p;
      p.replace_extension();
      const bool dodane = SprawdzInneZadanie(w, p.string()) && WybierzUgieciaInnegoZadania(w);
      Okno.UstawDostepPrzyciskow(true);
      if (!dodane) return;
    } else {
      Okno.UstawDostepPrzyciskow(true);
    }
  }
  PrzemieszczeniaWezlow(w);
  WyznaczMaksimaWynikow(w);
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
}

void MenuUgiecOkna::DodajOdSkurczuClick() {
  Wyniki& w = w_;
  if (!w.ZadanieDodanychUgiec.empty()) {
    w.ZadanieDodanychUgiec.clear();
    w.UgieciaDodanegoZadania.clear();
  } else {
    // The companion's usual name: "…U" of a cracked plate goes with
    // "…Sk" of its shrinkage run, and back.
    const bool zarysowana = RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana;
    std::string nazwa = std::filesystem::path(w.Sciezka("OGL")).stem().string();
    const std::string z = zarysowana ? "U" : "Sk", na = zarysowana ? "Sk" : "U";
    nazwa = nazwa.size() > z.size() && nazwa.compare(nazwa.size() - z.size(), z.size(), z) == 0
                ? nazwa.substr(0, nazwa.size() - z.size()) + na
                : std::string();
    Okno.UstawDostepPrzyciskow(false);
    const std::string folder = w.Folder.empty() ? platform::GetCurrentFolder() : w.Folder;
    Okno.OpenPictureDialogSkurcz.Filter = "Zadania (*.OGL)|*.OGL";
    Okno.OpenPictureDialogSkurcz.InitialDir = folder;
    Okno.OpenPictureDialogSkurcz.FileName = nazwa.empty() ? std::string() : nazwa + ".OGL";
    const std::string biezacy = platform::GetCurrentFolder();
    const bool wybrany = Okno.OpenPictureDialogSkurcz.Execute();
    (void)platform::SetCurrentFolder(biezacy);  // the program's working folder, which exists
    Okno.UstawDostepPrzyciskow(true);
    if (wybrany) {
      std::filesystem::path p(Okno.OpenPictureDialogSkurcz.FileName);
      if (!p.is_absolute()) p = std::filesystem::path(folder) / p;
      p.replace_extension();
      // A refused task leaves the picture as it is.
      if (!DodajUgieciaZadaniaTowarzyszacego(w, p.string())) return;
    }
  }
  PrzemieszczeniaWezlow(w);
  WyznaczMaksimaWynikow(w);
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
}

void MenuUgiecOkna::UstawPowiekszenieUgiec(double s) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  r.SkalaUgiec = s;
  const bool stala = r.SkalaUgiecStala;
  r.SkalaUgiecStala = true;
  PoliczSkaleRysunku(w);
  r.SkalaUgiecStala = stala;
  UstawSrodekRysunku(w, r.SzerokoscRysunku / 2, r.WysokoscRysunku / 2, r.SrodekWidokuX, r.SrodekWidokuY);
  Okno.PaintBoxSzkicPaint();
}

namespace {

// The step of the arithmetic arrows: the power of ten of the shown value
// c = |s|·1000, 1 for c from 1 to 10.
double KrokPowiekszenia(double s) {
  double c = std::fabs(s * 1000), krok = 1;
  if (c <= 0) return 1;
  while (c < 1) c *= 10, krok /= 10;
  while (c > 10) c /= 10, krok *= 10;
  return krok;
}

}  // namespace

void MenuUgiecOkna::SkalaUgiecClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  Okno.UstawDostepPrzyciskow(false);
  TFormSkalaU d(w, TFormSkalaU::Tryb::Powiekszenie);
  // The magnification is shown and typed times 1000.
  auto pokaz = [&](double v) { d.EditSkala.SetText(FormatujWartosc(w.Liczby, 0, 8, 2, v) + "x"); };
  d.Label1.SetCaption("Powiększenie");
  d.EditSkala.SetText(FormatujWartosc(w.Liczby, 0, 4, 2, r.SkalaUgiec * 1000) + "x");
  d.CheckBoxStala.SetChecked(r.SkalaUgiecStala);
  d.PokazPrzyrosty();
  d.Jednostka = "x";
  d.Zastosuj = [&](double v) { UstawPowiekszenieUgiec(v / 1000); };
  const double krok = KrokPowiekszenia(r.SkalaUgiec);
  // Enter applies the typed value at once (the dialog's own filter moves
  // the focus to OK).
  const auto klawisz = d.EditSkala.OnKeyPress;
  d.EditSkala.OnKeyPress = [&, klawisz](ui::Component* c, ui::KeyChar& k) {
    const bool enter = k == '\r';
    klawisz(c, k);
    if (enter) UstawPowiekszenieUgiec(TekstNaLiczbe(w.Liczby, d.EditSkala.Text()) / 1000);
  };
  d.UpDownPlus.OnClick = [&](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(w.Liczby, d.EditSkala.Text()) + (b == ui::btNext ? krok : -krok);
    // Below the task's minimum number (and a rounding residue) it is 0.
    if (std::fabs(v) < std::max<double>(w.Liczby.LiczbaMinimalna, 1e-9)) v = 0;
    pokaz(v);
    UstawPowiekszenieUgiec(v / 1000);
    d.ButtonOk.SetFocus();
  };
  if (PokazWMiejscu(w, d) == ui::mrOk) {
    r.SkalaUgiecStala = d.CheckBoxStala.Checked();
    UstawPowiekszenieUgiec(TekstNaLiczbe(w.Liczby, d.EditSkala.Text()) / 1000);
    if (w.Warstwa.Ugiecia) {
      // The scale is kept: "Stała dla wszystkich" as the setting common to
      // all tasks (the task's own one cleared), otherwise in the task.
      UstawSingleNaglowka(w.NaglowekZadania, 452, 0);
      if (r.SkalaUgiecStala)
        static_cast<void>(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Skala_R",
                                              FormatujWartosc(w.Liczby, 0, 4, 2, r.SkalaUgiec)));  // a setting: a failed write keeps the stored one
      else
        UstawSingleNaglowka(w.NaglowekZadania, 452, static_cast<float>(r.SkalaUgiec));
      ZapiszNaglowekZadania(w);
    }
  } else {
    // Fitted anew to the largest displacement, unless kept fixed.
    PoliczSkaleRysunku(w);
    UstawSrodekRysunku(w, r.SzerokoscRysunku / 2, r.WysokoscRysunku / 2, r.SrodekWidokuX, r.SrodekWidokuY);
    Okno.PaintBoxSzkicPaint();
  }
  Okno.UstawDostepPrzyciskow(true);
}

void MenuUgiecOkna::MapaUgiecClick(bool izolinie) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, izolinie ? "Ugięcia/Izolinie" : "Ugięcia/Mapa");
  Okno.OtworzUgieciaPonownie();
  // The map shows the whole range of the component.
  w.Plaskie.PrzedzialAktywny = false;
  w.Plaskie.ElementyWPrzedziale.clear();
  w.Plaskie.LegendaMapy = true;
  w.Warstwa.ModelUgiety = false;
  PrzelacznikiWarstwPretow& s = w.WarstwyPretow.Pokaz;
  s.WidokUgiec = false;
  s.MapaUgiec = !izolinie;
  s.WarstwiceUgiec = izolinie;
  WidokUgiec.SetChecked(false);
  MapaUgiec.SetChecked(!izolinie);
  WarstwiceUgiec.SetChecked(izolinie);
  SprawdzPlikiWynikow(w);
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
  // The painter may have chosen Z for a plate and the maxima of an
  // envelope shown together.
  ZaznaczSkladowaUgiec();
  Okno.ZnakiRadiowe();
  Okno.OpiszWariant();
  Okno.OpiszPanelSkladowychPretow();
}

std::array<ui::MenuItem*, 10> MenuUgiecOkna::PozycjeSkladowychUgiec() {
  return {&XYZUg, &XYUg, &YZUg, &ZXUg, &XUg, &YUg, &ZUg, &XxUg, &YyUg, &ZzUg};
}

void MenuUgiecOkna::ZaznaczSkladowaUgiec() {
  const std::array<ui::MenuItem*, 10> pozycje = PozycjeSkladowychUgiec();
  const std::uint8_t k = w_.WarstwyPretow.Pokaz.SkladowaUgiec;
  for (std::size_t i = 0; i < pozycje.size(); ++i) pozycje[i]->SetChecked(i == k);
}

}  // namespace qd6::wyniki
