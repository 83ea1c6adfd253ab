// The items of the bar force, bar stress and deflection menus: the shown
// component, ordinates or colour bands, the deformed model under a bar
// layer, the deformed view and its displacement components; and the bar
// stress button, which enters the bar stress layer.
#include <algorithm>
#include <array>
#include <cmath>

#include "komunikaty/komunikat_sufler.h"
#include "results/odswiezanie.h"
#include "common/liczby.h"
#include "results/okno/grunt/dialog_ciezaru_podpor.h"
#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/reakcje.h"
#include "results/okno/dialogi_widoku.h"
#include "results/listy/otwieracze.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/wykresy/wykresy_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/wypadkowa_odcinka.h"
#include "results/sciany_odczytu.h"
#include "results/warianty.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

// Checks one item of a radio group of a submenu and clears the others.
void ZaznaczJeden(ui::MenuItem& pozycja, std::initializer_list<ui::MenuItem*> grupa) {
  for (ui::MenuItem* m : grupa) m->SetChecked(m == &pozycja);
}

}  // namespace

PretyOkna::PretyOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

PretyOkna::~PretyOkna() = default;

void PretyOkna::PodlaczMenuPretow() {
  Okno.SpeedButtonNaprezenia.OnClick = [this](ui::Component*) { Okno.LabelNaprezeniaClick(); };
  // Bar forces: Ty, Tz, My and Mz exchange their numbers in a task of EN axes.
  const std::pair<ui::MenuItem*, std::function<int()>> sily[] = {
      {&SilaOsiowa, [] { return 1; }},
      {&SilaTnaca, [] { return 2; }},
      {&SilaTy, [this] { return w_.Menu.UkladOsiEN ? 3 : 2; }},
      {&SilaTz, [this] { return w_.Menu.UkladOsiEN ? 2 : 3; }},
      {&MomSkr, [] { return 4; }},
      {&MomZg, [] { return 6; }},
      {&MomZgy, [this] { return w_.Menu.UkladOsiEN ? 6 : 5; }},
      {&MomZgz, [this] { return w_.Menu.UkladOsiEN ? 5 : 6; }}};
  for (const auto& [pozycja, skladowa] : sily)
    pozycja->OnClick = [this, pozycja = pozycja, skladowa = skladowa](ui::Component*) { WybierzSkladowaSil(*pozycja, skladowa()); };
  const std::pair<ui::MenuItem*, int> naprezenia[] = {{&NormalneBp, 1}, {&NormalneBm, 2}, {&TnaceB, 3},
                                                      {&TnaceBy, 3},    {&TnaceBz, 4},    {&SkrecanieB, 5}};
  for (const auto& [pozycja, skladowa] : naprezenia)
    pozycja->OnClick = [this, pozycja = pozycja, skladowa = skladowa](ui::Component*) { WybierzSkladowaNaprezen(*pozycja, skladowa); };
  KolorySW.OnClick = WykresySW.OnClick = [this](ui::Component*) { KoloryPretowClick(false); };
  KolorySB.OnClick = WykresySB.OnClick = [this](ui::Component*) { KoloryPretowClick(true); };
  UgietySW.OnClick = [this](ui::Component*) { UgietyPretowClick(false); };
  UgietySB.OnClick = [this](ui::Component*) { UgietyPretowClick(true); };
  SkalaSW.OnClick = [this](ui::Component*) { SkalaRzednychClick(false); };
  SkalaSB.OnClick = [this](ui::Component*) { SkalaRzednychClick(true); };
  PrzedzialSW.OnClick = PrzedzialSB.OnClick = [this](ui::Component*) { PrzedzialPretowClick(); };
  Okno.MenuUgiec->WidokUgiec.OnClick = [this](ui::Component*) { Okno.WidokUgiecClick(); };
  // The prompter's entries of the displacement components: all three, two
  // or one (the rotations have none).
  const std::array<ui::MenuItem*, 10> skladowe = Okno.MenuUgiec->PozycjeSkladowychUgiec();
  for (std::size_t i = 0; i < skladowe.size(); ++i) {
    ui::MenuItem* m = skladowe[i];
    const char* haslo = i == 0 ? "Ugięcia/Składowe/Razem" : i <= 3 ? "Ugięcia/Składowe/Dwie" : i <= 6 ? "Ugięcia/Składowe/Jedna" : "";
    m->OnClick = [this, m, haslo](ui::Component*) {
      if (*haslo != '\0' && w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo);
      Okno.SkladoweUgiecClick(*m);
    };
  }
  Okno.PokazReakcje.OnClick = [this](ui::Component*) { Okno.PokazReakcjeClick(true); };
  Okno.PokazUtwierdz.OnClick = [this](ui::Component*) { Okno.PokazReakcjeClick(false); };
  Okno.BezStalych.OnClick = [this](ui::Component*) { Okno.BezStalychClick(); };
  const std::pair<ui::MenuItem*, int> reakcje[] = {{&Okno.RazemRea, -1}, {&Okno.ReaX, 0}, {&Okno.ReaY, 1}, {&Okno.ReaZ, 2},
                                                   {&Okno.MuX, 3},       {&Okno.MuY, 4},  {&Okno.MuZ, 5}};
  for (const auto& [pozycja, skladowa] : reakcje)
    pozycja->OnClick = [this, pozycja = pozycja, skladowa = skladowa](ui::Component*) { Okno.SkladowaReakcjiClick(*pozycja, skladowa); };
  Okno.LiczbyRea.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Reakcje/Wartości liczbowe");
    Okno.Przelacz(Okno.LiczbyRea, w_.WarstwyPretow.Pokaz.LiczbyRea);
    Okno.PaintBoxSzkicPaint();
  };
  Okno.JednostkoweRea.OnClick = [this](ui::Component*) {
    Okno.Przelacz(Okno.JednostkoweRea, w_.WarstwyPretow.Pokaz.JednostkoweRea);
    Okno.PaintBoxSzkicPaint();
  };
  Okno.WygladRea.OnClick = [this](ui::Component*) { Okno.Wykresy->WygladPrzebiegowClick(); };
  Okno.UgietyRea.OnClick = [this](ui::Component*) {
    Wyniki& w = w_;
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Reakcje/Model ugięty");
    Okno.Przelacz(Okno.UgietyRea, w.Warstwa.ModelUgiety);
    Okno.OdswiezWariant();
    OdswiezWidok(w);
    Okno.PaintBoxSzkicPaint();
  };
  // The read-out labels of bar forces, bar stresses, reactions and
  // deflections shown or hidden.
  const std::pair<ui::MenuItem*, bool PrzelacznikiWarstwPretow::*> odczyty[] = {
      {&Okno.MenuUgiec->PokazOdczytyUg, &PrzelacznikiWarstwPretow::PokazOdczytyUg},
      {&PokazOdczytySW, &PrzelacznikiWarstwPretow::PokazOdczytySW},
      {&PokazOdczytySB, &PrzelacznikiWarstwPretow::PokazOdczytySB},
      {&Okno.PokazOdczytyRea, &PrzelacznikiWarstwPretow::PokazOdczytyRea}};
  for (const auto& [pozycja, przelacznik] : odczyty)
    pozycja->OnClick = [this, pozycja = pozycja, przelacznik = przelacznik](ui::Component*) {
      if (pozycja == &Okno.PokazOdczytyRea && w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Reakcje/Stare odczyty");
      Okno.Przelacz(*pozycja, w_.WarstwyPretow.Pokaz.*przelacznik);
      Okno.PaintBoxSzkicPaint();
    };
  // The local axes of the bars over the picture, all three of them when
  // switched on.
  Okno.UkladyBelek.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Pokaż/Układy prętowe");
    Okno.Przelacz(Okno.UkladyBelek, w_.WarstwyPretow.Pokaz.UkladyBelek);
    if (Okno.UkladyBelek.Checked()) {
      Okno.TylkoZBelek.SetChecked(false);
      w_.WarstwyPretow.Pokaz.TylkoZBelek = false;
    } else {
      w_.Rysunek.PretyOdrzucone.clear();
    }
    Okno.PaintBoxSzkicPaint();
  };
  Okno.TylkoZBelek.OnClick = [this](ui::Component*) {
    Okno.Przelacz(Okno.TylkoZBelek, w_.WarstwyPretow.Pokaz.TylkoZBelek);
    Okno.PaintBoxSzkicPaint();
  };
}

// The bar stress layer: the stresses of every bar's section along the bars
// of the shown variant or the envelope; its menu at the mouse.
void TFormWyniki::LabelNaprezeniaClick() {
  Wyniki& w = w_;
  const TypModeluZadania t = w.TypModelu();
  PunktMenu = Mysz();
  // Plane elements have their own stress layer.
  if (t < TypModeluZadania::KrataPlaska || t > TypModeluZadania::Rama3D) return;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Naprężenia/Pręty");
  const bool W = !w.Warstwa.NaprezeniaPretow;
  if (W) {
    ZamknijWynikiWidoku();
    w.Warstwa.NaprezeniaPretow = true;
    w.Warstwa.ModelUgiety = false;
    ZaznaczJeden(Prety->NormalneBp, {&Prety->NormalneBp, &Prety->NormalneBm, &Prety->TnaceB, &Prety->TnaceBy, &Prety->TnaceBz, &Prety->SkrecanieB});
    w.SkladowaNaprezenPretow = 1;
    Prety->KolorySB.SetChecked(w.WarstwyPretow.Pokaz.KolorySB);
    Prety->WykresySB.SetChecked(!w.WarstwyPretow.Pokaz.KolorySB);
    PrzygotujPokazWynikow(w);
    WyznaczMaksimaWynikow(w);
    w.Rysunek.LegendaObciazen = true;
    PaintBoxSzkicPaint();
  }
  KolorujPrzyciskiWynikow();
  SpeedButtonNaprezenia.GetFont().Color = ui::clPurple;
  const bool D = SpeedButtonMenu.Down();
  const bool przestrzenny = t == TypModeluZadania::Rama3D;
  const bool krata = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
  // Trusses have normal stresses only; plane frames one shear, space frames two.
  for (ui::MenuItem* m : {&Prety->NormalneBm, &Prety->TnaceB, &Prety->TnaceBy, &Prety->TnaceBz, &Prety->SkrecanieB}) m->SetVisible(!krata);
  // The envelope has one normal stress item, a variant one for each side.
  const bool obwiedniaSB = w.BiezacyWariant <= 0;
  Prety->NormalneBp.SetVisible(!obwiedniaSB);
  Prety->NormalneBm.SetVisible(!krata && !obwiedniaSB);
  Prety->NormalneB.SetVisible(obwiedniaSB);
  Prety->NormalneB.SetChecked(w.SkladowaNaprezenPretow == 1);
  // The labels of stress read-outs are shown or hidden while there are some.
  bool odczytyNaprezen = false;
  for (const auto& m : w.Rysunek.MiejscaOdczytu) odczytyNaprezen = odczytyNaprezen || m.Rodzaj == kOdczytNaprezenPretow;
  Prety->PokazOdczytySB.SetVisible(!w.Warstwa.ModelUgiety && odczytyNaprezen);
  Prety->TnaceB.SetVisible(!krata && !przestrzenny);
  Prety->TnaceBy.SetVisible(przestrzenny);
  Prety->TnaceBz.SetVisible(przestrzenny);
  Prety->SkrecanieB.SetVisible(t == TypModeluZadania::Ruszt || przestrzenny);
  Prety->UgietySB.SetVisible(Prety->KolorySB.Checked() && D && w.BiezacyWariant > 0);
  Prety->UgietySB.SetChecked(w.Warstwa.ModelUgiety);
  Prety->ListaSB.SetVisible(!w.Warstwa.ModelUgiety);
  Prety->StaraListaSB.SetVisible(Prety->ListaSB.Visible() && !w.Listy.OstatniePrety.empty());
  Prety->SkalaSB.SetVisible(!Prety->KolorySB.Checked() && D);
  Prety->StronaSB.SetVisible(!Prety->KolorySB.Checked() && D);
  Prety->StronaSB.SetChecked(w.WarstwyPretow.Pokaz.StronaSB);
  Prety->PrzedzialSB.SetVisible(D);
  Prety->DrugieSigB.SetVisible(w.SaDrugiePrety);
  Prety->DrugieSigB.SetChecked(w.Menu.DrugiePrety);
  // The list options of trusses, as in the bar-force menu.
  Prety->PelnaListaSB.SetVisible(!w.Warstwa.ModelUgiety && krata && w.LiczbaBazowych() > 1 && D);
  Prety->NumZmienneSB.SetVisible(!w.Warstwa.ModelUgiety && krata && obwiedniaSB && w.Menu.SumujObw && D);
  // Courses of stresses where there are courses of forces.
  Prety->PrzebiegSB.SetVisible(t >= TypModeluZadania::BelkaProsta && D && !w.Warstwa.ModelUgiety);
  OpiszWariant();
  OpiszPanelSkladowychPretow();
  Prety->PopupMenuSigmaB.Popup(PunktMenu.X, PunktMenu.Y);
}

void PretyOkna::WybierzSkladowaSil(ui::MenuItem& pozycja, int skladowa) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły wewnętrzne/Składowa");
  ZaznaczJeden(pozycja, {&SilaOsiowa, &SilaTnaca, &SilaTy, &SilaTz, &MomSkr, &MomZg, &MomZgy, &MomZgz});
  w.SkladowaSilPretow = static_cast<std::uint8_t>(skladowa);
  WyznaczMaksimaWynikow(w);
  Okno.PaintBoxSzkicPaint();
  Okno.OpiszPanelSkladowychPretow();
}

void PretyOkna::WybierzSkladowaNaprezen(ui::MenuItem& pozycja, int skladowa) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, skladowa <= 2 ? "Naprężenia/Normalne" : "Naprężenia/Tnące");
  ZaznaczJeden(pozycja, {&NormalneBp, &NormalneBm, &TnaceB, &TnaceBy, &TnaceBz, &SkrecanieB});
  w.SkladowaNaprezenPretow = static_cast<std::uint8_t>(skladowa);
  WyznaczMaksimaWynikow(w);
  Okno.PaintBoxSzkicPaint();
  Okno.OpiszPanelSkladowychPretow();
}

// Colour bands or ordinates: exactly one of the pair is checked. Colour
// bands show one extreme of the envelope only.
void PretyOkna::KoloryPretowClick(bool naprezenia) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  ui::MenuItem& kolory = naprezenia ? KolorySB : KolorySW;
  ui::MenuItem& wykresy = naprezenia ? WykresySB : WykresySW;
  if (w_.Sufler.PokazSuflera)
    PokazOpisHasla(w_.Sufler, 1, naprezenia ? "Naprężenia/Rozkład kolorów" : "Siły wewnętrzne/Rozkład kolorów");
  kolory.SetChecked(!kolory.Checked());
  wykresy.SetChecked(!kolory.Checked());
  (naprezenia ? w.WarstwyPretow.Pokaz.KolorySB : w.WarstwyPretow.Pokaz.KolorySW) = kolory.Checked();
  if (!kolory.Checked() && w.Warstwa.ModelUgiety) {
    w.Warstwa.ModelUgiety = false;
    OdswiezWidok(w);
  }
  Okno.Warianty->RazemObw.SetVisible(true);
  if (kolory.Checked() && w.BiezacyWariant <= 0 && w.Menu.RazemObw) {
    w.Menu.RazemObw = false;
    w.Menu.MaxObw = true;
    Okno.Warianty->RazemObw.SetChecked(false);
    Okno.Warianty->MaxObw.SetChecked(true);
    Okno.Warianty->RazemObw.SetVisible(false);
  }
  Okno.OdswiezWariant();
  r.ZakresPokazany = {w.MaksimumWyniku, w.MinimumWyniku};
  Okno.PaintBoxSzkicPaint();
}

// The deformed model under the bar force or stress layer.
void PretyOkna::UgietyPretowClick(bool naprezenia) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera && !naprezenia) PokazOpisHasla(w_.Sufler, 1, "Siły wewnętrzne/Model ugięty");
  w.Warstwa.ModelUgiety = !w.Warstwa.ModelUgiety;
  // The bar-force item takes its check mark from the switch when its menu
  // is prepared again, not here.
  if (naprezenia) UgietySB.SetChecked(w.Warstwa.ModelUgiety);
  Okno.OdswiezWariant();
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
}

// The deformed view of the deflection layer; rotations cannot be drawn as a
// shape, so a rotation component gives way to the translations.
void TFormWyniki::WidokUgiecClick() {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Ugięcia/Widok modelu");
  OtworzUgieciaPonownie();
  MenuUgiec->WidokUgiec.SetChecked(true);
  TStanWarstwPretow& s = w.WarstwyPretow;
  s.Pokaz.WidokUgiec = true;
  s.Pokaz.MapaUgiec = s.Pokaz.WarstwiceUgiec = false;
  MenuUgiec->MapaUgiec.SetChecked(false);
  MenuUgiec->WarstwiceUgiec.SetChecked(false);
  if (MenuUgiec->XxUg.Checked() || MenuUgiec->YyUg.Checked() || MenuUgiec->ZzUg.Checked()) SkladoweUgiecClick(w.TypModelu() == TypModeluZadania::Plyta ? MenuUgiec->ZUg : MenuUgiec->XYZUg);
  w.Warstwa.ModelUgiety = true;
  w.PrzemieszczeniaPunktow.clear();
  SprawdzPlikiWynikow(w);
  OdswiezWidok(w);
  PaintBoxSzkicPaint();
  OpiszPanelSkladowychPretow();
}

// A displacement component of the deformed view: the switches of X, Y and
// Z follow the letters of the item's name, the scale fits them anew.
void TFormWyniki::SkladoweUgiecClick(ui::MenuItem& pozycja) {
  Wyniki& w = w_;
  const std::array<ui::MenuItem*, 10> pozycje = MenuUgiec->PozycjeSkladowychUgiec();
  for (std::size_t i = 0; i < pozycje.size(); ++i) {
    pozycje[i]->SetChecked(pozycje[i] == &pozycja);
    if (pozycje[i] == &pozycja) w.WarstwyPretow.Pokaz.SkladowaUgiec = static_cast<std::uint8_t>(i);
  }
  // A rotation is mapped over every plane element.
  if (w.WarstwyPretow.Pokaz.SkladowaUgiec >= 7) w.Plaskie.ElementyNaMapie.assign(w.ElementyPlaskie.size() + 1, 1);
  const std::string n = pozycja.Name();
  const std::string litery = n.substr(0, n.size() - 2);  // "XYZUg" -> "XYZ"
  for (int k = 0; k < 3; ++k)
    w.PrzelacznikiPrzemieszczen[k] = litery.find("XYZ"[k]) != std::string::npos ? 1 : 0;
  Plaskie->WybierzSkladoweUgiec();
  OpiszPanelSkladowychPretow();
  if (!w.Warstwa.Ugiecia) return;
  w.PrzemieszczeniaPunktow.clear();
  SprawdzPlikiWynikow(w);
  OdswiezWidok(w);
  PaintBoxSzkicPaint();
}

// The reaction menu at the mouse: the component items of the components the
// supports hold, of forces or of fixing moments as shown.
void TFormWyniki::PokazMenuReakcji() {
  const Wyniki& w = w_;
  const bool sily = w.Menu.PokazReakcje;
  PokazReakcje.SetChecked(sily);
  PokazUtwierdz.SetChecked(!sily);
  ui::MenuItem* pozycje[6] = {&ReaX, &ReaY, &ReaZ, &MuX, &MuY, &MuZ};
  bool razem = true;
  for (int k = 0; k < 6; ++k) {
    const bool sil = k < 3;
    pozycje[k]->SetVisible(sil == sily && w.PodparteKierunki[k] != 0);
    razem = razem && (sil != sily || w.SkladoweReakcji[k] == w.PodparteKierunki[k]);
  }
  RazemRea.SetChecked(razem);
  for (int k = 0; k < 6; ++k) pozycje[k]->SetChecked(!razem && w.SkladoweReakcji[k] != 0);
  UgietyRea.SetChecked(w.Warstwa.ModelUgiety);
  LiczbyRea.SetChecked(w.WarstwyPretow.Pokaz.LiczbyRea);
  JednostkoweRea.SetChecked(w.WarstwyPretow.Pokaz.JednostkoweRea);
  const bool menu = SpeedButtonMenu.Down();
  const bool przebieg = w.LinieWykresu.Przebieg;
  LiczbyRea.SetVisible(menu);
  PrzedzialRea.SetVisible(menu);
  // Diagrams and courses of reactions are offered for the plane-element
  // models, in the full menu. While a course is picked the deformed model, the read-out
  // and the lists are not offered, and the look of the course and the
  // reactions per metre are; the deformed model needs a variant.
  for (const char* nazwa : {"WykresRea", "PrzebiegRea"})
    if (ui::MenuItem* m = PopupMenuReakcje.Find(nazwa)) m->SetVisible(w.TypModelu() > TypModeluZadania::Rama3D && menu);
  UgietyRea.SetVisible(!przebieg && menu && w.BiezacyWariant >= 1);
  OdczytReakcji.SetVisible(!przebieg);
  ListaReakcji.SetVisible(!przebieg);
  WygladRea.SetVisible(przebieg);
  JednostkoweRea.SetVisible(przebieg);
  StaraListaRea.SetVisible(!w.Listy.OstatniePodpory.empty() && ListaReakcji.Visible());
  // The read-outs of reactions (supports, wall lines, segment resultants)
  // can be shown again where there are some, over the undeformed model.
  PokazOdczytyRea.SetVisible(!w.Warstwa.ModelUgiety &&
                             std::any_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                                         [](const TMiejsceOdczytu& m) {
                                           return m.Rodzaj == kOdczytReakcjiWezla || m.Rodzaj == kOdczytSredniejSciany ||
                                                  m.Rodzaj == kOdczytWypadkowej;
                                         }));
  // Compliances of elastic supports: load cases marking a component.
  ListaPodatnosci.SetVisible(SaPodatnosciPodpor(w));
  // The envelope in characteristic values may leave the permanent cases out.
  BezStalych.SetVisible(w.BiezacyWariant == 0 && w.Menu.CharakterObw);
  BezStalych.SetChecked(w.Menu.BezStalych);
  // A choice of component, and the leading reaction of the envelope, only
  // where the supports hold more than one of them.
  int pokazane = 0, podparte = 0;
  for (int k = 0; k < 6; ++k)
    if (w.PodparteKierunki[static_cast<std::size_t>(k)] != 0) {
      ++podparte;
      if ((k < 3) == sily) ++pokazane;
    }
  SkladowaReakcji.SetVisible(pokazane > 1);
  WiodacaRea.SetVisible(w.BiezacyWariant <= 0 && podparte > 1);
  // Supports that hold one component only: it leads the envelope.
  if (podparte == 1)
    for (int k = 0; k < 6; ++k)
      if (w.PodparteKierunki[static_cast<std::size_t>(k)] != 0)
        BajtNaglowka(w_.NaglowekZadania, OgWiodacaReakcji) = static_cast<std::uint8_t>(k + 1);
  ui::MenuItem* wiodace[7] = {&OsobnoRea, &RXObw, &RYObw, &RZObw, &MuXObw, &MuYObw, &MuZObw};
  const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaReakcji);
  for (int k = 0; k < 7; ++k) {
    if (k > 0) wiodace[k]->SetVisible(w.PodparteKierunki[k - 1] != 0);
    if (k == L) wiodace[k]->SetChecked(true);
  }
  OpiszPanelSkladowychPretow();
  // The envelope led by one component says which, above the picture's middle.
  if (w.BiezacyWariant <= 0 && L >= 1 && L <= 6) {
    static const char* const nazwy[6] = {"Reakcja X",      "Reakcja Y",      "Reakcja Z",
                                         "Moment wokół X", "Moment wokół Y", "Moment wokół Z"};
    NapisNaRysunku(std::string(" Wiodąca: ") + nazwy[L - 1] + " ", Kolor(w, KolorNiebieski),
                   w.Rysunek.WysokoscRysunku / 2 - 100);
  }
  PopupMenuReakcje.Popup(PunktMenu.X, PunktMenu.Y);
}

void TFormWyniki::CiezarSlupowIScian() {
  Wyniki& w = w_;
  if (w.Menu.CiezarSlupow) {
    UstawDostepPrzyciskow(false);
    TFormCW d(w);
    const int wynik = PokazWMiejscu(w, d);
    UstawDostepPrzyciskow(true);
    if (wynik != ui::mrOk) {
      w.Menu.CiezarSlupow = false;
      CiezarSlupow.SetChecked(false);
    }
    // The unit weights may have changed.
    static_cast<void>(PoliczCiezaryPodpor(w));
  }
  if (!w.Warstwa.Reakcje) return;
  static_cast<void>(ReakcjePodporWariantu(w));  // its message is shown
  WyznaczMaksimaWynikow(w);
  // The weights act along Z: that component is shown.
  w.SkladoweReakcji = {0, 0, 0, 0, 0, 0};
  w.SkladoweReakcji[2] = 1;
  w.Menu.PokazReakcje = true;
  ZaznaczJeden(ReaZ, {&RazemRea, &ReaX, &ReaY, &ReaZ, &MuX, &MuY, &MuZ});
  OpiszWariant();
  PaintBoxSzkicPaint();
  OpiszPanelSkladowychPretow();
}

// Reactions (forces) or fixing moments: the layer anew with every component
// the supports hold.
void TFormWyniki::PokazReakcjeClick(bool sily) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, sily ? "Reakcje/Reakcje" : "Reakcje/Momenty utwierdzenia");
  ZamknijWynikiWidoku();
  w.Warstwa.Reakcje = true;
  w.Warstwa.ModelUgiety = false;
  w.Menu.PokazReakcje = sily;
  PokazReakcje.SetChecked(sily);
  PokazUtwierdz.SetChecked(!sily);
  ui::MenuItem* pozycje[6] = {&ReaX, &ReaY, &ReaZ, &MuX, &MuY, &MuZ};
  for (int k = 0; k < 6; ++k) {
    const bool sil = k < 3;
    if (sil == sily) w.SkladoweReakcji[k] = w.PodparteKierunki[k];
    pozycje[k]->SetVisible(sil == sily && w.PodparteKierunki[k] != 0);
    pozycje[k]->SetChecked(false);
  }
  RazemRea.SetChecked(true);
  RazemRea.SetVisible(true);
  PrzygotujPokazWynikow(w);
  WyznaczMaksimaWynikow(w);
  PaintBoxSzkicPaint();
  OpiszPanelSkladowychPretow();
}

void TFormWyniki::BezStalychClick() {
  Wyniki& w = w_;
  w.Warstwa.ModelUgiety = false;
  w.Warstwa.Reakcje = true;
  KolorujPrzyciskiWynikow();
  SpeedButtonReakcje.GetFont().Color = ui::clPurple;
  w.Menu.BezStalych = !w.Menu.BezStalych;
  BezStalych.SetChecked(w.Menu.BezStalych);
  if (w.Menu.BezStalych) {
    // The weights of columns and walls are permanent loads too.
    w.Menu.CiezarSlupow = false;
    CiezarSlupow.SetChecked(false);
    // The permanent cases drop out of the envelope.
    for (std::int32_t& a : w.AtrybutyWariantow)
      if (KodStaly(a)) a = 0;
  } else {
    OdtworzAtrybutyWariantow(w);
  }
  Warianty->CharakterObw.SetChecked(true);
  w.Menu.CharakterObw = true;
  w.Menu.ObliczenObw = false;
  PrzygotujPokazWynikow(w);
  WyznaczMaksimaWynikow(w);
  OpiszWariant();
  w.Rysunek.LegendaObciazen = true;
  PaintBoxSzkicPaint();
  OpiszPanelSkladowychPretow();
  if (ListaReakcji.OnClick) ListaReakcji.OnClick(&ListaReakcji);
}

// One component of the shown kind (0..5), or all the supports hold (-1).
void TFormWyniki::SkladowaReakcjiClick(ui::MenuItem& pozycja, int skladowa) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, skladowa < 0 ? "Reakcje/Razem" : "Reakcje/Składowa");
  ZaznaczJeden(pozycja, {&RazemRea, &ReaX, &ReaY, &ReaZ, &MuX, &MuY, &MuZ});
  const int od = w.Menu.PokazReakcje ? 0 : 3;
  for (int k = 0; k < 6; ++k) w.SkladoweReakcji[k] = 0;
  if (skladowa < 0) {
    for (int k = od; k < od + 3; ++k) w.SkladoweReakcji[k] = w.PodparteKierunki[k];
  } else {
    w.SkladoweReakcji[skladowa] = 1;
  }
  WyznaczMaksimaWynikow(w);
  PaintBoxSzkicPaint();
  OpiszPanelSkladowychPretow();
}

void PretyOkna::SkalaRzednychClick(bool naprezenia) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, naprezenia ? "Naprężenia/Skala rzędnych" : "Siły wewnętrzne/Skala rzędnych");
  Okno.UstawSkaleRzednych(naprezenia ? w.WarstwyPretow.SkalaRzednychSB : w.WarstwyPretow.SkalaRzednychSW,
                     naprezenia ? "Naprężenia/Skala rzędnych" : "Siły wewnętrzne/Skala rzędnych");
}

// The ordinate multiplier K of a layer's diagrams, asked in the scale
// dialog; the picture is drawn again.
void TFormWyniki::UstawSkaleRzednych(double& K, const std::string& haslo) {
  UstawDostepPrzyciskow(false);
  TFormSkalaU d(w_, TFormSkalaU::Tryb::Rzedne);
  d.SetCaption("Skala rzędnych");
  d.Label1.SetCaption("Mnożnik rzędnych");
  // The multiplier lives with the open task only: the box is shown, as in
  // the other modes, but keeps nothing.
  d.Haslo = haslo;
  d.Jednostka = "x";
  d.EditSkala.SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, K) + "x");
  // Enter and the doubling arrows apply the multiplier at once; the picture
  // shows it before the dialog closes.
  auto zastosuj = [this, &K](double v) {
    if (v > 0 && std::isfinite(v)) K = v;
    PaintBoxSzkicPaint();
  };
  d.Zastosuj = zastosuj;
  const auto klawisz = d.EditSkala.OnKeyPress;
  d.EditSkala.OnKeyPress = [&, klawisz](ui::Component* c, ui::KeyChar& k) {
    const bool enter = k == '\r';
    klawisz(c, k);
    if (enter) zastosuj(TekstNaLiczbe(w_.Liczby, d.EditSkala.Text()));
  };
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    // Anything but a positive number keeps the multiplier.
    const double v = TekstNaLiczbe(w_.Liczby, d.EditSkala.Text());
    if (v > 0 && std::isfinite(v)) K = v;
  }
  UstawDostepPrzyciskow(true);
  PaintBoxSzkicPaint();
}

// "Przedział wart.." of the bar force and bar stress menus: the range of
// the shown values; the painters draw the bars with a value in it.
void PretyOkna::PrzedzialPretowClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  double maks = -1e20, min = 1e20;
  for (double v : w.WarstwyPretow.WartosciPretow) maks = std::max(maks, v), min = std::min(min, v);
  if (maks < min) maks = w.MaksimumWyniku, min = w.MinimumWyniku;
  const bool zakres = r.ZakresWlaczony && r.ZakresPokazany[0] > -1e10 && r.ZakresPokazany[1] < 1e10;
  Okno.UstawDostepPrzyciskow(false);
  TFormOd_do d(w, maks, min, zakres ? r.ZakresPokazany[0] : maks, zakres ? r.ZakresPokazany[1] : min);
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    r.ZakresWlaczony = !d.Caly;
    r.ZakresPominiety = d.Usun;
    r.ZakresPokazany = {d.Gorna, d.Dolna};
  }
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
