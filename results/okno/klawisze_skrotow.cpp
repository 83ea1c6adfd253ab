// The digit keys of the results window: the commands the family's file of
// the program folder gives them, the dialog "Klawisze skrótów" that assigns
// them, and the commands themselves. A command is the click of its menu
// item in the result mode it belongs to; in another mode, or where the item
// is hidden or the window has none, the key does nothing.
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "komunikaty/okno_klawiszy.h"
#include "results/listy/otwieracze.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "ui/menu.h"

namespace qd6::wyniki {

namespace {

// The results program's commands of the digit keys, by number.
const std::vector<std::string>& NazwyPolecen() {
  static const std::vector<std::string> nazwy = {
      "              ",
      "Charakterystyczne",
      "Obliczeniowe",
      "Lista mnożników",
      "Zarys modelu-ugięcia",
      "Zarys druciany",
      "Skala ugięć",
      "Strzałka ugięcia",
      "Model ugięty",
      "Odczyt wartości",
      "Wartości główne",
      "Mapy",
      "Izolinie",
      "Liczby",
      "Wspólny układ",
      "Skala rzędnych",
      "Format liczb",
      "Czytaj współrzędne węzłów",
      "Marker elementu",
      "Odczyt grubości",
      "Numery węzłów",
      "Numery prętów",
      "Numery płaskich",
      "Układ wsp.prętów",
      "Układ wsp.płaskich",
      "Układy węzłowe",
      "Układy ścian",
      "Ikony węzłów",
      "Pokaż przeguby",
      "Tylko zginanie",
      "Tylko Tarcza",
      "Momenty zbrojenia",
      "Pola wkładek",
      "Liczba wkładek",
      "Rozstaw wkładek",
      "Procent zbrojenia",
      "Ścinanie",
      "Zarysowanie",
      "Rozwarcia",
      "Tylko Powłoki",
      "Tylko Pręty",
      "Tylko Podpory",
      "Tylko Słupy",
      "Tylko Ściany",
      "Zarys modelu-fragment",
      "Pokaż usunięte",
      "Kąt obrotu wokół osi",
      "Wybór oknem",
      "Wybór odcinkiem",
      "Wybór linią łamaną",
      "Wybór łukiem",
      "Wybór wielokątem",
      "Wybór płaszczyzną",
      "Wybór walcem",
      "Wybór stożkiem",
      "Własne przedziały",
      "Zbrojenie niezbędne",
      "Zbrojenie zadanie",
      "Zbrojenie dodane",
      "Wybór grup",
  };
  return nazwy;
}

// A caption as the user reads it: without the "&" marks, the key mark
// "[X] " in front and the ".." of a dialog item.
std::string CzystyNapis(const std::string& napis) {
  std::string s;
  for (char c : napis)
    if (c != '&') s += c;
  if (s.size() > 2 && s[0] == '[' && s[2] == ']') s = s.substr(s[3] == ' ' ? 4 : 3);
  while (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The first shown item at any depth of `pozycje` whose caption is one of
// `napisy`.
template <class Rodzic>
ui::MenuItem* PozycjaONapisie(const Rodzic& rodzic, const std::vector<std::string>& napisy) {
  for (int i = 0; i < rodzic.Count(); ++i) {
    ui::MenuItem* m = rodzic.Items(i);
    if (!m->Visible()) continue;
    const std::string n = CzystyNapis(m->Caption());
    for (const std::string& szukany : napisy)
      if (n == szukany) return m;
    if (ui::MenuItem* p = PozycjaONapisie(*m, napisy)) return p;
  }
  return nullptr;
}

}  // namespace

void TFormWyniki::CzytajTabeleKlawiszy() {
  // A missing or damaged file: no digit has a command.
  static_cast<void>(
      CzytajKlawiszeCyfrowe(PlikKlawiszyRodziny(KatalogProgramu, w_.NaglowekZadania.TypModelu), KlawiszeCyfrowe));  // none read: no digit has a command
}

void TFormWyniki::PokazKlawiszeSkrotow() {
  Wyniki& w = w_;
  TOpisOknaKlawiszy o;
  o.NazwyPolecen = NazwyPolecen();
  o.KolumnaCtrl = 32;
  o.Esc = "Esc - zamyka moduł Wyniki";
  o.TypModelu = w.NaglowekZadania.TypModelu;
  o.FolderProgramu = KatalogProgramu;
  o.Tabela = &KlawiszeCyfrowe;
  o.Otwarte = &OknoSkrotowOtwarte;
  o.Porada = [&w] { PokazOpisHasla(w.Sufler, 2, "Aktywne klawisze"); };
  o.Klawisz = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  o.PokazListe = [&w](const std::vector<std::string>& linie) { PokazListeKlawiszy(w, linie); };
  o.BladZapisu = [&w](const std::string& plik, StanPliku s) {
    static_cast<void>(ZapisUdany(w, PlikZadania(plik, sizeof(TPlikKlawiszy)), s));  // its message is shown
  };
  UstawDostepPrzyciskow(false);
  {
    TFormHotKey d(std::move(o));
    d.SetBounds(w.Sufler.PolozenieDialogu.X, w.Sufler.PolozenieDialogu.Y, d.Width(), d.Height());
    d.ShowModal();
  }
  UstawDostepPrzyciskow(true);
}

ui::Menu* TFormWyniki::MenuPokazanegoWyniku() {
  PowierzchnieOkna* p = Powierzchnie.get();
  switch (PierwszaWarstwa(w_.Warstwa, w_.Rysunek.TrybWykresu)) {
    case WarstwaRysunku::Ugiecia: return &MenuUgiec->PopupMenuUgiecia;
    case WarstwaRysunku::SilyPretow: return &Prety->PopupMenuSilyWew;
    case WarstwaRysunku::NaprezeniaPretow: return &Prety->PopupMenuSigmaB;
    case WarstwaRysunku::Reakcje: return &PopupMenuReakcje;
    case WarstwaRysunku::MomentyPlyt: return p ? &p->Mom.Menu : nullptr;
    case WarstwaRysunku::SilyTarczowe: return p ? &p->Tar.Menu : nullptr;
    case WarstwaRysunku::SilyPoprzeczne: return p ? &p->Tnace.Menu : nullptr;
    case WarstwaRysunku::NaprezeniaPowierzchni: return p ? &p->Sig.Menu : nullptr;
    case WarstwaRysunku::Odksztalcenia: return p && p->Eps ? &p->Eps->Menu : nullptr;
    case WarstwaRysunku::Zbrojenie: return p && p->Zelbet ? &p->Zelbet->Menu.Menu : nullptr;
    case WarstwaRysunku::Rysy: return p && p->Rysy ? &p->Rysy->Menu.Menu : nullptr;
    case WarstwaRysunku::Podloze: return Podloze ? &Podloze->Odp.Menu : nullptr;
    case WarstwaRysunku::StalPowlok: return &MenuWym.PopupMenuStp;
    case WarstwaRysunku::KlasyStali: return &MenuWym.PopupMenuStal;
    case WarstwaRysunku::Drewno: return &MenuWym.PopupMenuDrewno;
    default: return nullptr;
  }
}

void TFormWyniki::WykonajPolecenieKlawisza(int numer) {
  Wyniki& w = w_;
  const TWarstwaWynikow& t = w.Warstwa;
  const bool projekt = t.KlasyStali || t.StalPowlok || t.Drewno || t.Zbrojenie;
  // The click of an item of the window, found by name (a hidden one runs
  // nothing).
  auto kliknij = [this](const char* nazwa) {
    if (auto* m = dynamic_cast<ui::MenuItem*>(FindComponent(nazwa))) m->Click();
  };
  // The item of that caption in the menu of the shown result.
  auto wMenuWyniku = [this](const std::vector<std::string>& napisy) {
    if (ui::Menu* menu = MenuPokazanegoWyniku())
      if (ui::MenuItem* m = PozycjaONapisie(*menu, napisy)) m->Click();
  };
  FragmentyOkna* f = Fragmenty.get();
  switch (numer) {
    case 1:
    case 2: {
      if (projekt) return;
      ui::MenuItem& m = w.BiezacyWariant == 0 ? (numer == 1 ? Warianty->CharakterObw : Warianty->ObliczenObw)
                                               : (numer == 1 ? Warianty->CharakterWar : Warianty->ObliczenWar);
      HasloPozycjiWariantu(m);
      ZmienRodzajWartosci(m);
      return;
    }
    case 3: Warianty->ListaMnoznikow.Click(); return;
    case 4:
      if (t.Ugiecia) MenuUgiec->SiatkaModelu.Click();
      return;
    case 5:
      if (t.Ugiecia && w.TypModelu() == TypModeluZadania::Powloka) ZarysDruciany.Click();
      return;
    case 6:
      if (t.Ugiecia) MenuUgiec->SkalaUgiec.Click();
      return;
    case 7:
      if (t.Ugiecia) MenuUgiec->StrzalkaUgiec.Click();
      return;
    case 8: wMenuWyniku({"Model ugięty"}); return;
    case 9: wMenuWyniku({"Odczyt wartości", "Odczyt ugięć", "Odczyt reakcji"}); return;
    case 10: wMenuWyniku({"Główne", "Wartości główne"}); return;
    case 11: wMenuWyniku({"Mapy", "Mapa"}); return;
    case 12: wMenuWyniku({"Izolinie", "Warstwice"}); return;
    case 13: wMenuWyniku({"Liczby"}); return;
    case 14: wMenuWyniku({"Wspólny układ"}); return;
    case 15: wMenuWyniku({"Skala rzędnych", "Skala"}); return;
    case 16: FormatPokazClick(); return;
    case 17: CzytajWsp.Click(); return;
    case 18: MarkerElementu.Click(); return;
    // The thickness read-out and the walls' systems run whether or not the
    // menu shows their items.
    case 19: MenuPokazu->OdczytGrubosciClick(); return;
    case 20: NumeryWezlow.Click(); return;
    case 21: NumeryBelek.Click(); return;
    case 22: NumeryPlaskich.Click(); return;
    case 23: UkladyBelek.Click(); return;
    case 24: UkladyPlaskich.Click(); return;
    case 25: UkladyWezlowe.Click(); return;
    case 26:
      if (UkladScian.OnClick) UkladScian.OnClick(&UkladScian);
      return;
    case 27: IkonyWezlow.Click(); return;
    case 28: PrzegubyPokaz.Click(); return;
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 55:
    case 56:
    case 57:
    case 58: {
      if (!t.Zbrojenie) return;
      const char* zelbet[] = {"StanPlytowy",    "StanTarczowy", "MomentyZelb", "PolaZbrojenia",
                              "LiczbyWkladek",  "RozstawWkladek", "ProcentZbr", "ScinanieZelb"};
      const char* zbrojenie[] = {"WlasnaLegenda", "NiezbedneZbr", "ZadaneZbr", "DodaneZbr"};
      kliknij(numer <= 36 ? zelbet[numer - 29] : zbrojenie[numer - 55]);
      return;
    }
    case 37:
    case 38:
      if (t.Rysy) kliknij(numer == 37 ? "RysyModelu" : "RozwarciaRys");
      return;
    case 39:
    case 40:
    case 41:
    case 42:
    case 43: {
      if (!f) return;
      ui::MenuItem* tylko[] = {&f->TylkoPlaskie, &f->TylkoBelki, &f->TylkoPodp, &f->tylkoSlupy, &f->tylkoSciany};
      tylko[numer - 39]->Click();
      return;
    }
    case 44:
      if (f) f->ZarysModelu.Click();
      return;
    case 45:
      if (f) f->PokazUsunFrag.Click();
      return;
    case 46: MenuWidoku->ObrotOsi.Click(); return;
    case 47:
    case 48:
    case 49:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54: {
      // The pick tools while a pick runs; without one the window and the
      // plane of the fragment menu.
      if (SpeedButtonZakoncz.Visible()) {
        ui::MenuItem* narzedzia[] = {&OknoWybor,     &OdcinekWybor, &LamanaWybor, &LukWybor,
                                     &WielokatWybor, &PlaszczWybor, f ? &f->FragWalec : nullptr,
                                     f ? &f->FragStozek : nullptr};
        if (ui::MenuItem* m = narzedzia[numer - 47]) m->Click();
      } else if (f && numer == 47) {
        f->FragOkno.Click();
      } else if (f && numer == 52) {
        f->FragIJK.Click();
      }
      return;
    }
    case 59:
      if (f) f->GrupyElem.Click();
      return;
    default:
      return;
  }
}

}  // namespace qd6::wyniki
