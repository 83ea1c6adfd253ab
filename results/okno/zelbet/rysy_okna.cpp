// The crack layer of the results window: its button and its menu.
#include "results/okno/zelbet/rysy_okna.h"

#include <algorithm>

#include "komunikaty/komunikat_sufler.h"
#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_granice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_miejsca.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wybor_miejsc.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/listy/otwieracze.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/rysunki/odczyty_rys.h"
#include "results/warstwy.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kWarstwyRys[4][2] = {
    {"DolneXRys", "Dolne X"}, {"DolneYRys", "Dolne Y"}, {"GorneXRys", "Górne X"}, {"GorneYRys", "Górne Y"}};

bool* PrzelacznikWarstwyRys(TMenuRys& m, int k) {
  bool* p[4] = {&m.DolneXRys, &m.DolneYRys, &m.GorneXRys, &m.GorneYRys};
  return k >= 1 && k <= 4 ? p[k - 1] : nullptr;
}

}  // namespace

RysyOkna::RysyOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Menu(okno, "PopupMenuRysy") {
  Zbuduj();
  PodlaczOkno();
}

RysyOkna::~RysyOkna() { w_.ZelbetPlyt.MapaRys.Okno = TOknoRys{}; }

void RysyOkna::Zbuduj() {
  TMenuRys& m = w_.ZelbetPlyt.MapaRys.Menu;
  MenuMiejsc = Menu.Dodaj(nullptr, "StrefaDanychRys", "Miejsce", 0);
  MenuMiejsc->SetVisible(false);
  // A shell's cracks of its bending or of its membrane state.
  for (const bool tarczowy : {false, true})
    Menu.Dodaj(nullptr, tarczowy ? "StanTarczowyRys" : "StanPlytowyRys", tarczowy ? "Stan tarczowy" : "Stan zgięciowy", 7)
        ->OnClick = [this, &m, tarczowy](ui::Component*) {
      m.StanTarczowyRys = tarczowy, m.StanPlytowyRys = !tarczowy;
      PoliczMapeRys(w_);
      if (!tarczowy) (void)UstawStroneRys(w_);  // no cracked face leaves the face as it is
      ZaznaczMenu();
      Okno.PaintBoxSzkicPaint();
    };
  // A shell's designed elements alone, or those of the design material.
  Menu.Dodaj(nullptr, "TylkoZbrojone", "Tylko zbrojone", 0)->OnClick = [this, &m](ui::Component*) {
    m.TylkoZbrojone = !m.TylkoZbrojone;
    TylkoZbrojoneElementy(w_);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // The pattern or the widths as numbers.
  Menu.Dodaj(nullptr, "RysyModelu", "Zarysowanie", 1)->OnClick = [this, &m](ui::Component*) {
    Okno.PanelSklad.SetVisible(false);
    m.RysyModelu = true, m.RozwarciaRys = false;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  Menu.Dodaj(nullptr, "RozwarciaRys", "Szerokości rys", 1)->OnClick = [this, &m](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Zarysowanie/Rozwarcia");
    m.RozwarciaRys = true, m.RysyModelu = false;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  Menu.Dodaj(nullptr, "Graniczne", "Graniczne..", 0)->OnClick = [this](ui::Component*) {
    UstawGraniczneRysy(w_);
    ZaznaczMenu();
  };
  Menu.Dodaj(nullptr, "N1", "-", 0);
  Menu.Dodaj(nullptr, "NaGorze", "Na górze", 2)->OnClick = [this](ui::Component*) { StronaClick(true); };
  Menu.Dodaj(nullptr, "NaDole", "Na dole", 2)->OnClick = [this](ui::Component*) { StronaClick(false); };
  Menu.Dodaj(nullptr, "N2", "-", 0);
  for (int k = 1; k <= 4; ++k)
    Menu.Dodaj(nullptr, kWarstwyRys[k - 1][0], kWarstwyRys[k - 1][1], 3)->OnClick = [this, k](ui::Component*) {
      WarstwaClick(k);
    };
  Menu.Dodaj(nullptr, "N3", "-", 0);
  Menu.Dodaj(nullptr, "ZalozeniaRys", "Założenia..", 0)->OnClick = [this](ui::Component*) {
    Okno.UstawDostepPrzyciskow(false);
    ZmienDaneRys(w_);
    Okno.UstawDostepPrzyciskow(true);
    ZaznaczMenu();
  };
  Menu.Dodaj(nullptr, "ZmienWkladki", "Zadaj wkładki", 0)->OnClick = [this](ui::Component*) { ZmienWkladkiClick(); };
  Menu.Dodaj(nullptr, "ListaRys", "Lista", 0)->OnClick = [this](ui::Component*) {
    ListaRys(w_);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
    // The summary window knows the crack list by its switch: its caption,
    // and the list built again in the language of prints.
    w_.Listy.TrybListyRys = true;
    if (w_.ZelbetPlyt.Okno.PokazZestawienie) w_.ZelbetPlyt.Okno.PokazZestawienie();
    w_.Listy.TrybListyRys = false;
  };
  // The read-outs of the widths at picked elements, and their labels.
  Menu.Dodaj(nullptr, "OdczytRozwarcia", "Odczyt wartości", 0)->OnClick = [this](ui::Component*) {
    OdczytRozwarciaClick();
  };
  Menu.Dodaj(nullptr, "PokazOdczytyRys", "Pokaż odczyty", 0)->OnClick = [this, &m](ui::Component*) {
    m.PokazOdczytyRys = !m.PokazOdczytyRys;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  MenuWariantow = Menu.Dodaj(nullptr, "WariantRys", "Wariant do rys", 0);
  MenuWariantow->SetVisible(false);
  // "Zakończ" ends the read-out pick.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    TrwaOdczyt = false;
    w_.ZelbetPlyt.MapaRys.TrybOdczytuRys = false;
    if (zakoncz) zakoncz(c);
  };
}

void RysyOkna::OdczytRozwarciaClick() {
  TMapaRys& r = w_.ZelbetPlyt.MapaRys;
  TStanRysunku& R = w_.Rysunek;
  r.Menu.PokazOdczytyRys = true;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Zarysowanie/Odczyt");
  r.TrybOdczytuRys = true;
  TrwaOdczyt = true;
  w_.Listy.CiagnieOkno = false;
  if (Okno.Powierzchnie && Okno.Powierzchnie->Powloka) Okno.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  R.ZbiorWyboru.clear();
  Okno.ZacznijWyborOdczytu("Wybierz miejsce");
  ZaznaczMenu();
}

bool RysyOkna::MyszOdczytu(bool wDol, int x, int y) {
  if (!TrwaOdczyt) return false;
  const auto okno = Przeciagniete(w_.Listy, wDol, x, y);
  if (!okno) return true;
  const std::vector<std::int32_t> wybor = WyborOknem(w_, *okno, RodzajWyboru::Plaskie);
  // A window that finds nothing to label leaves the pick on.
  if (!DodajOdczytyRys(w_, wybor)) return true;
  Okno.SpeedButtonZakoncz.Click();
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
  return true;
}

void RysyOkna::UstawMiejscaRys() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w_);
  MenuMiejsc->SetVisible(zestawy.size() > 1);
  if (zestawy.size() == 1) s.NrMiejsca = 1;
  if (zestawy.size() < 2) return;
  // Crack records that mix the flagged variants with single ones give no
  // choice of several places.
  const TMapaRys& r = s.MapaRys;
  const bool kilka = !(r.RekordRysWariantZero && r.RekordRysWariantPojedynczy);
  std::vector<std::string> podpisy = PodpisyMiejsc(zestawy);
  const std::size_t N = podpisy.size();
  if (kilka && N > 2) podpisy.push_back("Kilka miejsc");
  if (kilka) podpisy.push_back("Całość");
  if (podpisy != PodpisyMiejscRys) {
    // The items of the places as they are now; the old ones stay hidden.
    for (ui::MenuItem* p : PozycjeMiejsc) p->SetVisible(false);
    PozycjeMiejsc.clear();
    ++PokolenieMiejsc;
    for (std::size_t k = 0; k < podpisy.size(); ++k) {
      ui::MenuItem* p = Menu.Dodaj(MenuMiejsc, "MiejsceRys" + std::to_string(PokolenieMiejsc) + "_" + std::to_string(k + 1),
                                   podpisy[k], 4);
      const std::int32_t nr = k < N ? static_cast<std::int32_t>(k + 1) : 0;
      if (podpisy[k] == "Kilka miejsc")
        p->OnClick = [this](ui::Component*) { KilkaMiejscRysClick(); };
      else
        p->OnClick = [this, nr](ui::Component*) { WybierzMiejsceRysClick(nr); };
      PozycjeMiejsc.push_back(p);
    }
    PodpisyMiejscRys = podpisy;
  }
  const bool wszystkie = s.NrMiejsca == 0 && s.BiezaceMiejsca.size() == N;
  for (std::size_t k = 0; k < PozycjeMiejsc.size(); ++k) {
    const std::string& c = PodpisyMiejscRys[k];
    PozycjeMiejsc[k]->SetChecked(k < N ? s.NrMiejsca == static_cast<std::int32_t>(k + 1)
                                 : c == "Całość" ? wszystkie
                                                 : s.NrMiejsca == 0 && !wszystkie);
  }
}

void RysyOkna::UstawWariantyRys() {
  const TMapaRys& r = w_.ZelbetPlyt.MapaRys;
  const std::vector<std::int32_t> warianty = WariantyMenuRys(w_);
  MenuWariantow->SetVisible(!warianty.empty());
  Okno.UpDownNrWar.SetVisible(!warianty.empty());
  std::vector<std::string> podpisy;
  for (std::int32_t v : warianty) podpisy.push_back(PodpisWariantuRys(w_, v));
  if (podpisy != PodpisyWariantowRys) {
    for (ui::MenuItem* p : PozycjeWariantow) p->SetVisible(false);
    PozycjeWariantow.clear();
    ++PokolenieWariantow;
    for (std::size_t k = 0; k < warianty.size(); ++k) {
      ui::MenuItem* p = Menu.Dodaj(MenuWariantow,
                                   "WariantRys" + std::to_string(PokolenieWariantow) + "_" + std::to_string(k + 1),
                                   podpisy[k], 6);
      const std::int32_t v = warianty[k];
      p->OnClick = [this, p, v](ui::Component*) { WybierzWariantRysClick(*p, v); };
      PozycjeWariantow.push_back(p);
    }
    PodpisyWariantowRys = podpisy;
  }
  // The map's variant is ticked when it is an added one.
  for (std::size_t k = 0; k < warianty.size(); ++k)
    PozycjeWariantow[k]->SetChecked(warianty[k] == r.WariantZarysowania &&
                                    r.WariantZarysowania > w_.LiczbaBazowych());
}

void RysyOkna::PokazPoWyborze() {
  UstawMiejscaRys();
  Okno.OpiszWariant();
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void RysyOkna::WybierzMiejsceRysClick(std::int32_t n) {
  WybierzMiejsceRys(w_, n);
  PokazPoWyborze();
}

void RysyOkna::KilkaMiejscRysClick() {
  Okno.UpDownNrWar.SetVisible(false);
  Okno.LabelNrWar.SetVisible(false);
  Okno.UstawDostepPrzyciskow(false);
  const bool ok = WybierzKilkaMiejsc(w_);
  Okno.UstawDostepPrzyciskow(true);
  // The dialog has left the places to show, one of them or several.
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  WybierzMiejsceRys(w_, s.NrMiejsca > 0 ? s.NrMiejsca : -1);
  if (!ok) w_.ZelbetPlyt.MapaRys.NazwaWariantuRys.clear();
  PokazPoWyborze();
}

void RysyOkna::WybierzWariantRysClick(ui::MenuItem& pozycja, std::int32_t v) {
  std::string podpis = pozycja.Caption();
  podpis.erase(std::remove(podpis.begin(), podpis.end(), '&'), podpis.end());
  WybierzWariantRys(w_, v, podpis);
  Okno.OpiszWariant();
  ZaznaczMenu();
  for (ui::MenuItem* p : PozycjeWariantow) p->SetChecked(p == &pozycja);
  Okno.PaintBoxSzkicPaint();
}

bool RysyOkna::KrokWariantuRys(int krok) {
  const TypModeluZadania typ = w_.TypModelu();
  if (!w_.Warstwa.Rysy || (typ != TypModeluZadania::Plyta && typ != TypModeluZadania::Powloka) ||
      !MenuWariantow->Visible() || PozycjeWariantow.empty())
    return false;
  const int n = static_cast<int>(PozycjeWariantow.size());
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (PozycjeWariantow[static_cast<std::size_t>(i)]->Checked()) k = i + 1;
  k += krok;
  if (k < 1) k = n;
  if (k > n) k = 1;
  PozycjeWariantow[static_cast<std::size_t>(k - 1)]->Click();
  Okno.LabelNrWar.SetCaption("[W]Nr: " + std::to_string(k));
  Okno.LabelNrWar.SetVisible(true);
  return true;
}

void RysyOkna::PodlaczOkno() {
  TOknoRys& o = w_.ZelbetPlyt.MapaRys.Okno;
  o.UkryjStrzalkiWariantu = [this] { Okno.UpDownNrWar.SetVisible(false); };
  o.UkryjSklad = [this] { Okno.PanelSklad.SetVisible(false); };
  o.RysyNiepotwierdzone = [this] { Okno.SpeedButtonRysy.GetFont().Color = ui::clBlue; };
  o.KoniecEdycjiWkladek = [this] { Okno.PanelLegenda.SetCursor(ui::crDefault); };
  o.UsunWszystkieDodane = [this] { Okno.Warianty->UsunDodane(true); };
  o.OdswiezWariant = [this] { Okno.OdswiezWariant(); };
  o.UkryjBrzegi = [this] {
    Okno.PokazBrzegi.SetChecked(false);
    w_.Rysunek.Pokaz.PokazBrzegi = false;
  };
  Okno.SpeedButtonRysy.OnClick = [this](ui::Component*) { SpeedButtonRysyClick(); };
}

void RysyOkna::SpeedButtonRysyClick() {
  TMapaRys& r = w_.ZelbetPlyt.MapaRys;
  Okno.PunktMenu = ui::Mouse().CursorPos();
  Okno.PanelLegenda.SetVisible(false);
  Okno.KolorujPrzyciskiWynikow();
  Okno.SpeedButtonZelbet.GetFont().Color = ui::clBlue;
  Okno.SpeedButtonUg.GetFont().Color = ui::clBlue;
  Okno.SpeedButtonRysy.GetFont().Color = ui::clPurple;
  const std::string haslo = w_.TypModelu() == TypModeluZadania::Tarcza    ? "Zarysowanie tarczy"
                            : w_.TypModelu() == TypModeluZadania::Powloka ? "Zarysowanie powłoki"
                                                                          : "Zarysowanie płyty";
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo);
  // Another layer shown since the last map: the map is computed again.
  if (!w_.Warstwa.Rysy) r.WarstwaRysAktywna = false;
  const WynikRys wynik = PokazRysy(w_);
  if (wynik == WynikRys::Brak) {
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (!w_.Warstwa.Rysy) {
    Okno.ZamknijWynikiWidoku();
    WlaczWarstwe(w_.Warstwa, WarstwaRysunku::Rysy);
    w_.Warstwa.ModelUgiety = false;
  }
  // The crack map shows the plate's edges, on the fragment shown.
  Okno.PokazBrzegi.SetChecked(true);
  w_.Rysunek.Pokaz.PokazBrzegi = true;
  if (Okno.Fragmenty) Okno.Fragmenty->CalyModelFrag.SetChecked(false);
  Okno.PanelSklad.SetVisible(false);
  Okno.SpeedButtonRysy.GetFont().Color = ui::clPurple;
  // The place and variant menus of the map, then the title and marks.
  UstawMiejscaRys();
  UstawWariantyRys();
  Okno.OpiszWariant();
  Okno.PaintBoxSzkicPaint();
  ZaznaczMenu();
  if (wynik == WynikRys::ZMenu) Menu.Menu.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void RysyOkna::StronaClick(bool gora) {
  TMenuRys& m = w_.ZelbetPlyt.MapaRys.Menu;
  m.NaGorze = gora, m.NaDole = !gora;
  m.GorneXRys = gora, m.DolneXRys = !gora;
  m.GorneYRys = m.DolneYRys = false;
  PoliczMapeRys(w_);
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void RysyOkna::WarstwaClick(int k) {
  TMenuRys& m = w_.ZelbetPlyt.MapaRys.Menu;
  for (int i = 1; i <= 4; ++i) *PrzelacznikWarstwyRys(m, i) = i == k;
  m.NaGorze = k >= 3, m.NaDole = k <= 2;
  PoliczMapeRys(w_);
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void RysyOkna::ZmienWkladkiClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  Okno.PanelSklad.SetVisible(false);
  if (w_.Sufler.PokazSuflera && w_.Warstwa.Rysy) PokazOpisHasla(w_.Sufler, 1, "Zarysowanie/Zmień wkładki");
  r.EdycjaWkladek = true;
  // The reinforcement layer of the crack menu's layer, its provided bars
  // as bar counts on a map.
  Okno.ZamknijWynikiWidoku();
  WlaczWarstwe(w_.Warstwa, WarstwaRysunku::Zbrojenie);
  w_.Warstwa.ModelUgiety = false;
  Okno.PanelLegenda.SetCursor(ui::crHandPoint);
  TMenuZelbetu& z = s.Menu;
  const TMenuRys& m = r.Menu;
  const bool tarcza = w_.TypModelu() == TypModeluZadania::Tarcza ||
                      (w_.TypModelu() == TypModeluZadania::Powloka && z.StanTarczowy);
  z.ZadajZbr = z.ZadaneZbr = true;
  z.NiezbedneZbr = z.DodaneZbr = z.DoSiatki = false;
  z.PlytaDX = m.DolneXRys, z.PlytaDY = m.DolneYRys;
  z.PlytaGX = !tarcza && m.GorneXRys, z.PlytaGY = !tarcza && m.GorneYRys;
  z.TarczaX = tarcza && m.GorneXRys, z.TarczaY = tarcza && m.GorneYRys;
  z.StrefyXY = false;
  z.MomentyZelb = z.PolaZbrojenia = z.RozstawWkladek = z.ProcentZbr = z.PrzyrostZbr = z.ScinanieZelb = false;
  z.LiczbyWkladek = true;
  z.JakPokazac = 1;
  Okno.PaintBoxSzkicPaint();
  ZelbetOkna* zelbet = Okno.Powierzchnie ? Okno.Powierzchnie->Zelbet.get() : nullptr;
  if (zelbet) zelbet->ZacznijWyborWlasnych(false);
}

void RysyOkna::ZaznaczMenu() {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TMapaRys& r = s.MapaRys;
  const TMenuRys& m = r.Menu;
  const bool plyta = w_.TypModelu() == TypModeluZadania::Plyta;
  const auto& z = r.WarstwaZarysowana;
  const bool jakiekolwiek = z[0] || z[1] || z[2] || z[3];
  // A cracked-plate run shows its deflections, not the crack items.
  const bool ugiecia = RodzajObliczen(w_.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana &&
                       BajtNaglowka(w_.NaglowekZadania, 367) != 0 && s.AktualneDaneZelb.Ekspert == 0;
  const bool tarcza = w_.TypModelu() == TypModeluZadania::Tarcza;
  const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
  // A plate, or a shell in its bending state, has faces and four layers.
  const bool zginanie = plyta || (powloka && m.StanPlytowyRys);
  const bool rysy = zginanie && jakiekolwiek && !ugiecia;
  const bool rysyModelu = rysy || ((tarcza || (powloka && m.StanTarczowyRys)) && (z[0] || z[1]));
  Pozycja("StanTarczowyRys")->SetVisible(powloka);
  Pozycja("TylkoZbrojone")->SetVisible(powloka);
  Pozycja("TylkoZbrojone")->SetChecked(m.TylkoZbrojone);
  Pozycja("StanTarczowyRys")->SetChecked(m.StanTarczowyRys);
  Pozycja("StanPlytowyRys")->SetVisible(powloka && BajtNaglowka(w_.NaglowekZadania, 195) == 0);
  Pozycja("StanPlytowyRys")->SetChecked(m.StanPlytowyRys);
  // A shell names its faces by their sign and its layers by the axes of
  // the set's reinforcement.
  if (powloka) {
    static const char* kOsie[3][2] = {{"X", "Y"}, {"R", "O"}, {"O", "Z"}};
    const int b = std::clamp<int>(s.AktualneDaneZelb.Biegunowe, 0, 2);
    Pozycja("NaGorze")->SetCaption("Strona(+)");
    Pozycja("NaDole")->SetCaption("Strona(-)");
    Pozycja("GorneXRys")->SetCaption(std::string(kOsie[b][0]) + " strona(+)");
    Pozycja("GorneYRys")->SetCaption(std::string(kOsie[b][1]) + " strona(+)");
    Pozycja("DolneXRys")->SetCaption(std::string(kOsie[b][0]) + " strona(-)");
    Pozycja("DolneYRys")->SetCaption(std::string(kOsie[b][1]) + " strona(-)");
  }
  Pozycja("RysyModelu")->SetVisible(rysyModelu);
  Pozycja("ListaRys")->SetVisible(rysyModelu && !ugiecia);
  Pozycja("OdczytRozwarcia")->SetVisible(rysyModelu && !ugiecia);
  Pozycja("PokazOdczytyRys")->SetVisible(SaOdczytyRys(w_));
  Pozycja("PokazOdczytyRys")->SetChecked(m.PokazOdczytyRys);
  Pozycja("RysyModelu")->SetChecked(m.RysyModelu);
  // Places whose reinforcement differs (polar or not) show widths one
  // place at a time.
  const std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w_);
  const bool rozne = std::any_of(zestawy.begin(), zestawy.end(), [&zestawy](const TZbrojenieObszaru& z) {
    return z.Biegunowe != zestawy.front().Biegunowe;
  });
  Pozycja("RozwarciaRys")->SetVisible(rysyModelu && (!rozne || s.NrMiejsca > 0));
  Pozycja("RozwarciaRys")->SetChecked(m.RozwarciaRys);
  Pozycja("Graniczne")->SetVisible(rysyModelu && m.RysyModelu);
  Pozycja("NaGorze")->SetVisible(rysy && m.RysyModelu);
  Pozycja("NaGorze")->SetChecked(m.NaGorze);
  Pozycja("NaDole")->SetVisible(rysy && m.RysyModelu);
  Pozycja("NaDole")->SetChecked(m.NaDole);
  const bool* flagi[4] = {&m.DolneXRys, &m.DolneYRys, &m.GorneXRys, &m.GorneYRys};
  for (int k = 0; k < 4; ++k) {
    ui::MenuItem* p = Pozycja(kWarstwyRys[k][0]);
    p->SetVisible(zginanie && m.RozwarciaRys && z[static_cast<std::size_t>(k)]);
    p->SetChecked(*flagi[k]);
  }
  Pozycja("ZalozeniaRys")->SetVisible(RodzajObliczen(w_.NaglowekZadania) < RodzajObliczenZadania::PlytaZarysowana &&
                                      s.BiezaceMiejsca.size() == 1);
  Pozycja("ZmienWkladki")->SetVisible((plyta || tarcza || (powloka && s.Menu.StanPlytowy)) && !ugiecia &&
                                      s.NrMiejsca > 0);
  Okno.OpiszPanelSkladowychPretow();
}

}  // namespace qd6::wyniki
