// "Wspólny układ" of the moment, transverse, membrane and stress menus:
// surface results shown in one coordinate system for all plane elements.
// Plates and walls take an angle from the global x axis or two picked
// nodes, other models two picked nodes, shells three (the plane of the
// three, its x axis from the first to the second); "Zakończ" sets the
// system and the active layer is prepared again in it.
#include <cmath>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "platform/pliki.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/listy/otwieracze.h"
#include "results/odswiezanie.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/przebiegi.h"
#include "results/rysunki/malarze.h"
#include "results/uklad_wspolny.h"
#include "results/warstwy_plaskie.h"

namespace qd6::wyniki {

namespace {

struct PozycjaUkladu {
  MenuWarstwyPlaskiej PowierzchnieOkna::*menu;
  const char* nazwa;
  const char* napis;
};
// The transverse menu's item is spelt without the accent.
constexpr PozycjaUkladu kPozycjeUkladu[] = {{&PowierzchnieOkna::Mom, "UkladWspMom", "Wspólny układ"},
                                            {&PowierzchnieOkna::Tnace, "UkladWspTn", "Wspolny układ"},
                                            {&PowierzchnieOkna::Tar, "UkladWspTar", "Wspólny układ"},
                                            {&PowierzchnieOkna::Sig, "UkladWspSig", "Wspólny układ"}};

// The result tables again and the values of the active surface layer, in
// the system now set; courses keep the values they were picked with.
void PrzygotujWarstwePoUkladzie(Wyniki& w) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  const TWarstwaWynikow& t = w.Warstwa;
  const Prezentacja P = Prezentacja::Przebiegi;
  const bool przebiegi = (t.MomentyPlyt && m.Momenty == P) || (t.SilyTarczowe && m.Tarczowe == P) ||
                         (t.SilyPoprzeczne && m.Poprzeczne == P) || (t.NaprezeniaPowierzchni && m.Naprezenia == P) ||
                         (t.Odksztalcenia && m.Odksztalcenia == P) || (t.Podloze && m.Odpory == P);
  if (przebiegi) return;
  if (SprawdzPlikiWynikow(w)) OdswiezWarstwePlaska(w);
}

}  // namespace

void PowierzchnieOkna::DodajPozycjeUkladuWspolnego() {
  for (const PozycjaUkladu& p : kPozycjeUkladu)
    (this->*p.menu).Dodaj(nullptr, p.nazwa, p.napis)->OnClick = [this](ui::Component*) { Okno.Plaskie->UkladWspolnyClick(); };
  // The in-plane stresses of walls and shells for the plate's data.
  Sig.Dodaj(nullptr, "ZapiszDoPlyty", "Zapisz do Płyty")->OnClick = [this](ui::Component*) { ZapiszDoPlytyClick(); };
  // The strain menu's item runs the same switch; its tick is set with the
  // menu, from the system (the switch ticks the other four).
  if (Eps)
    Eps->Dodaj(nullptr, "WspolnyUkladEps", "Wspólny układ")->OnClick = [this](ui::Component*) {
      Okno.Plaskie->UkladWspolnyClick();
    };
}

void PowierzchnieOkna::ZapiszDoPlytyClick() {
  Wyniki& w = w_;
  if (w.TypModelu() == TypModeluZadania::Powloka) {
    if (w.Plaskie.WspolnyUklad.empty()) {
      Komunikat(w, "UWAGA", "Zadaj najpierw wspólny układ", "zgodny z układem płyty");
      return;
    }
    if (Komunikat(w, "PYTANIE", "Czy wspólny układ", "jest zgodny z układem płyty?", "Nie", "Tak")) return;
  }
  if (!Zelbet) return;
  ui::OpenDialog& d = Zelbet->OpenDialogFEM;
  d.Filter = "Pliki FEM|*.FEM|Pliki TKD|*.TKD|Pliki SIT|*.SIT";
  d.FilterIndex = 3;
  const std::string folder = platform::GetCurrentFolder();
  d.InitialDir = folder;
  d.FileName = w.NazwaZadania + ".SIT";
  const bool wybrany = d.Execute();
  std::string sciezka = d.FileName;
  (void)platform::SetCurrentFolder(folder);  // the dialog's folder undone; one gone meanwhile leaves the current one
  if (!wybrany) return;
  if (sciezka.find(".SIT") == std::string::npos) sciezka += ".SIT";
  if (platform::FileExists(sciezka) && Komunikat(w, "PYTANIE", "Plik istnieje", "Zmienić go?", "Nie", "Tak")) return;
  const std::size_t E = w.ElementyPlaskie.size();
  if (w.Plaskie.WynikiElementowPlaskich.size() != E && !WczytajNaprezeniaPowierzchni(w)) return;
  const std::vector<std::int32_t> numery = NumeryElementowEksportu(w);
  std::vector<TNaprezeniaPlyty> rekordy(E);
  for (std::size_t e = 0; e < E && e < w.Plaskie.WynikiElementowPlaskich.size(); ++e) {
    rekordy[e].Element = numery[e];
    rekordy[e].SigmaX = w.Plaskie.WynikiElementowPlaskich[e][0];
    rekordy[e].SigmaY = w.Plaskie.WynikiElementowPlaskich[e][1];
  }
  const PlikZadania plik(sciezka, sizeof(TNaprezeniaPlyty));
  if (!ZapisUdany(w, plik, plik.ZapiszWszystkie(rekordy))) return;
  Komunikat(w, "INFORMACJA", "Plik z naprężeniami od skurczu/temp. jest tu:", sciezka);
}

void PowierzchnieOkna::ZaznaczUkladWspolny() {
  const bool jest = !w_.Plaskie.WspolnyUklad.empty();
  for (const PozycjaUkladu& p : kPozycjeUkladu)
    if (ui::MenuItem* u = (this->*p.menu).Pozycja(p.nazwa)) u->SetChecked(jest);
}

void PowierzchnieOkna::WylaczModeleUgiete() {
  for (MenuWarstwyPlaskiej* m : {&Mom, &Tar, &Tnace, &Sig, Eps.get()})
    if (m && m->Ugiety) m->Ugiety->SetChecked(false);
  w_.Warstwa.ModelUgiety = false;
}

void PlaskieOkna::UkladWspolnyClick() {
  Wyniki& w = w_;
  if (!w.Plaskie.WspolnyUklad.empty()) {
    w.Plaskie.WspolnyUklad.clear();
    PrzygotujWarstwePoUkladzie(w);
    if (Okno.Powierzchnie) Okno.Powierzchnie->ZaznaczUkladWspolny();
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (Okno.Powierzchnie) Okno.Powierzchnie->WylaczModeleUgiete();
  WybierzUkladWspolny();
}

void PlaskieOkna::WybierzUkladWspolny() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  PunktyWspolnegoUkladu.clear();
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta) {
    // The angle dialog of the RC design's other system, whose points it
    // writes; that system stays as it was.
    const auto innyUklad = w.PunktyInnegoUkladu;
    w.PunktyInnegoUkladu.clear();
    TFormFcdFck d(w);
    d.SetCaption("Inny układ współrzędnych");
    d.Label1.SetCaption("Kąt");
    d.Label2.SetVisible(false);
    d.EditFck.SetVisible(false);
    d.UpDownFck.SetVisible(false);
    d.SpeedButtonWybor.SetVisible(true);
    d.EditFcd.SetText(std::to_string(std::lround(w.Listy.OpcjeOdczytuMomentow.Kat)) + "°");
    d.SetLeft(w_.Sufler.PolozenieDialogu.X);
    d.SetTop(w_.Sufler.PolozenieDialogu.Y);
    const int wynik = d.ShowModal();
    const auto kat = w.PunktyInnegoUkladu;
    w.PunktyInnegoUkladu = innyUklad;
    if (wynik != ui::mrOk) return;
    DefinicjaWspolnegoUkladu = true;
    if (kat.size() == 2) {
      // The angle's two points: no pick, the pick's end at once.
      for (const auto& q : kat) PunktyWspolnegoUkladu.push_back({q[2], q[3], q[4]});
      FragmentPlaskiUkladu = true;
      r.WyborWToku = true;
      Okno.SpeedButtonZakoncz.Click();
      return;
    }
  }
  // Nodes picked on the model; a part that is not flat is cut to their
  // plane afterwards.
  FragmentPlaskiUkladu = CzescWidocznaPlaska(w);
  if (!FragmentPlaskiUkladu) Komunikat(w_, KomunikatUwaga, "Wybierz płaski fragment obiektu");
  Okno.UstawDostepPrzyciskow(false);
  r.WyborWToku = true;
  DefinicjaWspolnegoUkladu = true;
  const bool powloka = t == TypModeluZadania::Powloka;
  if (powloka) {
    Okno.LukWybor.SetCaption("Ł&ukiem");
    Okno.LukWybor.SetVisible(true);
    Okno.LukWybor.SetChecked(true);
    r.Metoda = MetodaWyboru::TrzyWezly;
  } else {
    Okno.OdcinekWybor.SetVisible(true);
    Okno.OdcinekWybor.SetChecked(true);
    r.Metoda = MetodaWyboru::Odcinek;
  }
  r.KomunikatRysunku = powloka ? "Wybierz trzy węzły" : "Wybierz dwa węzły";
  Okno.ZakonczWybor.SetVisible(true);
  Okno.SpeedButtonZakoncz.SetVisible(true);
  Okno.PaintBoxSzkicPaint();
  OpisTrybuWyboru(w, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

// Each click on a shown node adds its point; a click beside every node
// counts for nothing.
bool PlaskieOkna::MyszUkladuWspolnego(Wyniki& w, bool wDol, int x, int y) {
  if (wDol) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) return true;
  PunktyWspolnegoUkladu.push_back(w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]);
  return true;
}

void PlaskieOkna::ZakonczUkladWspolny() {
  Wyniki& w = w_;
  DefinicjaWspolnegoUkladu = false;
  bool przyciety = false;
  const WynikWspolnegoUkladu wynik = UstawUkladWspolny(w, PunktyWspolnegoUkladu, FragmentPlaskiUkladu, przyciety);
  // Too few picked nodes set nothing and say nothing.
  PunktyWspolnegoUkladu.clear();
  if (wynik == WynikWspolnegoUkladu::Ustawiony) {
    if (przyciety) Okno.SpeedButtonFragment.GetFont().Color = ui::clPurple;
    PrzygotujWarstwePoUkladzie(w);
  }
  if (Okno.Powierzchnie) Okno.Powierzchnie->ZaznaczUkladWspolny();
}

}  // namespace qd6::wyniki
