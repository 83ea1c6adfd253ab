// The RC design button and the reinforcement menu of the results window.
#include "results/okno/zelbet_okna.h"

#include <algorithm>

#include "common/komunikat_sufler.h"
#include "common/rejestr.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt_polecenie.h"
#include "results/okno/okno_wynikow.h"
#include "results/warstwy.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

// The switches of the layer items in the order of their codes 1..7.
bool* PrzelacznikWarstwy(TMenuZelbetu& m, int kod) {
  bool* p[7] = {&m.PlytaDX, &m.PlytaDY, &m.PlytaGX, &m.PlytaGY, &m.TarczaX, &m.TarczaY, &m.StrefyXY};
  return kod >= 1 && kod <= 7 ? p[kod - 1] : nullptr;
}
constexpr const char* kWarstwy[7][2] = {{"PlytaDX", "Dolne X"},    {"PlytaDY", "Dolne Y"},    {"PlytaGX", "Górne X"},
                                        {"PlytaGY", "Górne Y"},    {"TarczaX", "Kierunek X"}, {"TarczaY", "Kierunek Y"},
                                        {"StrefyXY", "Strefy XY"}};

void ZapiszUstawienie(const char* nazwa, const char* wartosc) {
  ZapiszTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", nazwa, wartosc);
}

}  // namespace

ZelbetOkna::ZelbetOkna(TFormWyniki& okno) : Okno(okno), Menu(okno, "PopupMenuZelbet") {
  Wyniki& w = Stan();
  TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  for (int k = 1; k <= 7; ++k) {
    ui::MenuItem* p = Dodaj(nullptr, kWarstwy[k - 1][0], kWarstwy[k - 1][1], 1);
    p->OnClick = [this, k](ui::Component*) { WarstwaClick(k); };
  }
  Dodaj(nullptr, "N1", "-", 0);
  // What is drawn: the required or the provided reinforcement.
  ui::MenuItem* niezbedne = Dodaj(nullptr, "NiezbedneZbr", "Pokaż niezbędne", 2);
  niezbedne->OnClick = [this, &m](ui::Component*) {
    if (Sufler().PokazSuflera) PokazOpisHasla(1, "Żelbet/Pokaż");
    m.NiezbedneZbr = true;
    m.ZadaneZbr = false;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  ui::MenuItem* zadane = Dodaj(nullptr, "ZadaneZbr", "Pokaż założone", 2);
  zadane->OnClick = [this, &m](ui::Component*) {
    m.ZadaneZbr = true;
    m.NiezbedneZbr = false;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // What is shown: the design moments or the areas of the bars.
  ui::MenuItem* co = Dodaj(nullptr, "CoPokazac", "Co pokazać", 0);
  Dodaj(co, "MomentyZelb", "Momenty", 3)->OnClick = [this, &m](ui::Component*) {
    if (Sufler().PokazSuflera) PokazOpisHasla(1, "Żelbet/Momenty");
    m.MomentyZelb = true;
    m.PolaZbrojenia = false;
    m.ZadaneZbr = false;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  Dodaj(co, "PolaZbrojenia", "Pola wkładek", 3)->OnClick = [this, &m](ui::Component*) {
    ZapiszUstawienie("CoPokazac", "1");
    m.PolaZbrojenia = true;
    m.MomentyZelb = false;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // How: a map, or isolines of the design moments.
  ui::MenuItem* jak = Dodaj(nullptr, "JakPokazac", "Jak pokazać", 0);
  const std::pair<const char*, const char*> sposoby[2] = {{"MapyZelb", "Mapy"}, {"IzolinieZelb", "Izolinie"}};
  for (int i = 0; i < 2; ++i) {
    const int kod = i + 1;
    const std::string haslo = std::string("Żelbet/") + sposoby[i].second;
    Dodaj(jak, sposoby[i].first, sposoby[i].second, 4)->OnClick = [this, &m, kod, haslo](ui::Component*) {
      ZapiszUstawienie("JakPokazac", kod == 1 ? "1" : "2");
      if (Sufler().PokazSuflera) PokazOpisHasla(1, haslo);
      m.JakPokazac = static_cast<std::uint8_t>(kod);
      ZaznaczMenu();
      Okno.PaintBoxSzkicPaint();
    };
  }

  TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  o.Odswiez = [this] { Okno.PaintBoxSzkicPaint(); };
  o.UstawDostepPrzyciskow = [this](bool wlacz) { Okno.UstawDostepPrzyciskow(wlacz); };
  o.PokazMenuZelbetu = [this] { PokazMenuZelbetu(); };
  Okno.SpeedButtonZelbet.OnClick = [this](ui::Component*) {
    Okno.PunktMenu = ui::Mouse().CursorPos();
    const TypModeluZadania t = Stan().TypModelu();
    // The RC design of plane elements: plates and walls.
    if (t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta) WymiarujZelbet();
  };
}

ZelbetOkna::~ZelbetOkna() {
  TOknoZelbetu& o = Stan().ZelbetPlyt.Okno;
  o.Odswiez = nullptr;
  o.UstawDostepPrzyciskow = nullptr;
  o.PokazMenuZelbetu = nullptr;
}

void ZelbetOkna::ZaznaczMenu() {
  Wyniki& w = Stan();
  TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const bool tarcza = w.TypModelu() == TypModeluZadania::Tarcza;
  for (int k = 1; k <= 7; ++k) {
    ui::MenuItem* p = Pozycja(kWarstwy[k - 1][0]);
    p->SetVisible(tarcza == (k >= 5));
    p->SetChecked(*PrzelacznikWarstwy(m, k));
  }
  Pozycja("NiezbedneZbr")->SetChecked(m.NiezbedneZbr);
  Pozycja("ZadaneZbr")->SetChecked(m.ZadaneZbr);
  for (const char* n : {"NiezbedneZbr", "ZadaneZbr"}) Pozycja(n)->SetVisible(!m.MomentyZelb);
  Pozycja("MomentyZelb")->SetChecked(m.MomentyZelb);
  Pozycja("PolaZbrojenia")->SetChecked(m.PolaZbrojenia);
  Pozycja("MapyZelb")->SetChecked(m.JakPokazac != 2);
  Pozycja("IzolinieZelb")->SetChecked(m.JakPokazac == 2);
  // Isolines need the smooth field of the moments.
  Pozycja("IzolinieZelb")->SetVisible(m.MomentyZelb);
}

void ZelbetOkna::PokazMenuZelbetu() {
  Wyniki& w = Stan();
  TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  if (!w.Warstwa.Zbrojenie) {
    Okno.ZamknijWynikiWidoku();
    WlaczWarstwe(w.Warstwa, WarstwaRysunku::Zbrojenie);
    w.Warstwa.ModelUgiety = false;
  }
  // The first entry: the bottom X layer (a wall's X direction), the steel
  // areas as a map.
  bool warstwa = false;
  for (int k = 1; k <= 7; ++k) warstwa = warstwa || *PrzelacznikWarstwy(m, k);
  if (!warstwa) *PrzelacznikWarstwy(m, w.TypModelu() == TypModeluZadania::Tarcza ? 5 : 1) = true;
  if (!m.MomentyZelb && !m.PolaZbrojenia) m.PolaZbrojenia = true;
  if (!m.NiezbedneZbr && !m.ZadaneZbr) m.NiezbedneZbr = true;
  if (m.JakPokazac != 2) m.JakPokazac = 1;
  Okno.PaintBoxSzkicPaint();
  Okno.KolorujPrzyciskiWynikow();
  Okno.SpeedButtonZelbet.GetFont().Color = ui::clPurple;
  ZaznaczMenu();
  Menu.Menu.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void ZelbetOkna::WarstwaClick(int kod) {
  Wyniki& w = Stan();
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMenuZelbetu& m = s.Menu;
  for (int k = 1; k <= 7; ++k) *PrzelacznikWarstwy(m, k) = k == kod;
  // The required steel is shown unless some element holds provided steel
  // in the layer.
  const int i = (kod - 1) % 4;
  bool zadane = false;
  for (const TZbrojeniePlyty& z : s.ZbrojenieWPunktach) zadane = zadane || z.Zadane[i] > 0;
  if (!m.NiezbedneZbr && !zadane) m.NiezbedneZbr = true, m.ZadaneZbr = false;
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
