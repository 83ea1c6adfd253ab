// The crack layer of the results window: its button and its menu.
#include "results/okno/rysy_okna.h"

#include "common/komunikat_sufler.h"
#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet_plyt_rysy_granice.h"
#include "results/design/zelbet_plyt_rysy_mapa.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet_okna.h"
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
}

void RysyOkna::PodlaczOkno() {
  TOknoRys& o = w_.ZelbetPlyt.MapaRys.Okno;
  o.UkryjStrzalkiWariantu = [this] { Okno.UpDownNrWar.SetVisible(false); };
  o.UkryjSklad = [this] { Okno.PanelSklad.SetVisible(false); };
  o.RysyNiepotwierdzone = [this] { Okno.SpeedButtonRysy.GetFont().Color = ui::clBlue; };
  o.KoniecEdycjiWkladek = [this] { Okno.PanelLegenda.SetCursor(ui::crDefault); };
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
  Okno.SpeedButtonRysy.GetFont().Color = ui::clPurple;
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
  if (w_.TypModelu() == TypModeluZadania::Plyta) RysyPlyty(w_);
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void RysyOkna::WarstwaClick(int k) {
  TMenuRys& m = w_.ZelbetPlyt.MapaRys.Menu;
  for (int i = 1; i <= 4; ++i) *PrzelacznikWarstwyRys(m, i) = i == k;
  m.NaGorze = k >= 3, m.NaDole = k <= 2;
  if (w_.TypModelu() == TypModeluZadania::Plyta) RysyPlyty(w_);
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
  const bool rysy = plyta && jakiekolwiek && !ugiecia;
  const bool rysyModelu = rysy || (tarcza && (z[0] || z[1]));
  Pozycja("RysyModelu")->SetVisible(rysyModelu);
  Pozycja("RysyModelu")->SetChecked(m.RysyModelu);
  Pozycja("RozwarciaRys")->SetVisible(rysyModelu);
  Pozycja("RozwarciaRys")->SetChecked(m.RozwarciaRys);
  Pozycja("Graniczne")->SetVisible(rysyModelu && m.RysyModelu);
  Pozycja("NaGorze")->SetVisible(rysy && m.RysyModelu);
  Pozycja("NaGorze")->SetChecked(m.NaGorze);
  Pozycja("NaDole")->SetVisible(rysy && m.RysyModelu);
  Pozycja("NaDole")->SetChecked(m.NaDole);
  const bool* flagi[4] = {&m.DolneXRys, &m.DolneYRys, &m.GorneXRys, &m.GorneYRys};
  for (int k = 0; k < 4; ++k) {
    ui::MenuItem* p = Pozycja(kWarstwyRys[k][0]);
    p->SetVisible(plyta && m.RozwarciaRys && z[static_cast<std::size_t>(k)]);
    p->SetChecked(*flagi[k]);
  }
  Pozycja("ZalozeniaRys")->SetVisible(RodzajObliczen(w_.NaglowekZadania) < RodzajObliczenZadania::PlytaZarysowana &&
                                      s.BiezaceMiejsca.size() == 1);
  Pozycja("ZmienWkladki")->SetVisible((plyta || tarcza) && !ugiecia);
}

}  // namespace qd6::wyniki
