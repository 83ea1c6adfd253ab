// The hinge menu's read-back commands: "Odczyt danych" of hinges and of bar
// ends, "Lista przegubów", "Przegub krzyżowy", "Usuń wybrane" at the nodes
// of line and object hinges, and "Pokaż typy".
#include <algorithm>
#include <string>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialog_przegubu.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/przeguby_odczyt.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "komunikaty/komunikat.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/typy.h"
#include "editor/widocznosc.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

bool Przegub(std::uint8_t kod) { return kod >= 1 && kod <= 99; }

// The shown nodes that carry a line hinge (or an object hinge).
void WezlyPrzegubow(Edytor& e, bool liniowe, bool obiektowe) {
  std::vector<std::uint8_t>& w = e.Edycja.WezelDoWyboru;
  w.assign(std::max(e.LiczbaWezlow(), 0), 0);
  auto dodaj = [&](std::int32_t n) {
    if (n >= 1 && static_cast<std::size_t>(n) <= w.size() && static_cast<std::size_t>(n) <= e.WidoczneWezly.size() &&
        e.WidoczneWezly[n - 1])
      w[n - 1] = 1;
  };
  if (liniowe)
    for (const TPrzegubLiniowy& p : e.PrzegubyLiniowe) dodaj(p.Wezel);
  if (obiektowe)
    for (const TPrzegubObiektowy& p : e.PrzegubyObiektowe) dodaj(p.Wezel);
}

// The bars that may be picked: those with a hinge (or an end zone) at an end.
void OznaczPretyZPrzegubami(Edytor& e, bool konce) {
  e.DoWyboruPrety.assign(e.ElementyPretowe.size(), 0);
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    const bool ma = konce ? p.Koniec1 > 100 || p.Koniec2 > 100 : Przegub(p.Koniec1) || Przegub(p.Koniec2);
    e.DoWyboruPrety[b] = p.Wezel1 > 0 && b < e.WidocznePrety.size() && e.WidocznePrety[b] && ma ? 1 : 0;
  }
}

void WczytajPrzegubyWezlowe(Edytor& e) {
  if (e.PrzegubyLiniowe.empty() && e.Pliki().PGP.Istnieje()) CzytajPrzegubyWezlowe(e, false);
  if (e.PrzegubyObiektowe.empty() && e.Pliki().PGO.Istnieje()) CzytajPrzegubyWezlowe(e, true);
}

int WidocznePlaskie(const Edytor& e) {
  return static_cast<int>(std::count(e.WidocznePlaskie.begin(), e.WidocznePlaskie.end(), 1));
}

// Whether hinges of bars are read (bar models, and shells whose bars are
// shown alone); otherwise the hinges at nodes are.
bool PrzegubyPretow(Edytor& e) {
  const std::uint8_t typ = e.Naglowek().TypModelu;
  return (typ >= 1 && typ <= 6) || (typ == 10 && e.Rysunek.TylkoBelki);
}

}  // namespace

void EdycjaOkna::PodlaczPrzeguby() {
  OdczytPrg.OnClick = [this](ui::Component*) { RozpocznijOdczytPrzegubow(false); };
  OdczytKoncow.OnClick = [this](ui::Component*) { RozpocznijOdczytPrzegubow(true); };
  PopupMenuPrety.OnPopup = [this](ui::Component*) { UstawMenuPretow(); };
  PokazKonceItem.OnClick = [this](ui::Component*) {
    Sufler(e_, "Elementy/Końce/Pokaż");
    e_.Rysunek.PokazKonce = !e_.Rysunek.PokazKonce;
    PokazKonceItem.SetChecked(e_.Rysunek.PokazKonce);
    okno_.Przerysuj();
  };
  // A read-out switch: its state flipped, its tick with it, the sketch drawn.
  auto przelacznik = [this](ui::MenuItem& pozycja, bool& stan) {
    pozycja.OnClick = [this, &pozycja, &stan](ui::Component*) {
      stan = !stan;
      pozycja.SetChecked(stan);
      okno_.Przerysuj();
    };
  };
  przelacznik(PokazOdcPrg, e_.Rysunek.PokazOdczytyPrzegubow);
  UsunZbedneTypyPrg.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    std::vector<std::uint8_t> konce;
    for (const TPret& p : e_.ElementyPretowe) konce.insert(konce.end(), {p.Koniec1, p.Koniec2});
    UsunZbedneTypyPrzegubow(e_);
    // The types that stay are numbered afresh: the bar ends naming them
    // are written with them.
    std::size_t k = 0;
    bool zmiana = false;
    for (const TPret& p : e_.ElementyPretowe) {
      zmiana = zmiana || p.Koniec1 != konce[k] || p.Koniec2 != konce[k + 1];
      k += 2;
    }
    if (zmiana) ZapiszGeometrieIKrok(e_);
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
  };
  NastepnyWybor.SetVisible(false);
  // "Dalsze węzły" only closes the popup: the pick goes on.
  NastepnyWybor.OnClick = [](ui::Component*) {};
  przelacznik(PokazOdcKonce, e_.Rysunek.PokazOdczytyKoncow);
  ListaPrg.OnClick = [this](ui::Component*) { RozpocznijListePrzegubow(); };
  KrzyzowyPrg.OnClick = [this](ui::Component*) { RozpocznijPrzegubKrzyzowy(); };
  PlytowyPrg.OnClick = [this](ui::Component*) { RozpocznijLiniePrzegubow(TRodzajPrzegubu::Plytowy); };
  SlizgowyPrg.OnClick = [this](ui::Component*) { RozpocznijLiniePrzegubow(TRodzajPrzegubu::Slizgowy); };
  ObiektowyPrg.OnClick = [this](ui::Component*) {
    // One element kind at a time: with bars and plane elements both shown
    // the user chooses, and the view keeps that kind alone; closed without
    // a choice, the command does not start.
    if (JestWidocznyPret(e_) && JestWidocznyPlaski(e_) &&
        ZapytajPretyLubPowloki(e_) == WyborRodzajuElementow::Zamkniete)
      return;
    Sufler(e_, "Przeguby/Obiektowy");
    ZadajPrzeguby(TRodzajPrzegubu::Obiektowy, "Przegub obiektowy");
  };
  PokazPrzeguby.OnClick = [this](ui::Component*) {
    // Shown when hidden, hidden otherwise (any other byte counts as shown).
    TNaglowekZadania& h = e_.Naglowek();
    h.PokazPrzeguby = h.PokazPrzeguby == 0 ? 1 : 0;
    ZapiszNaglowekZadania(e_);
    okno_.Przerysuj();
  };
  SiatkaWybor.OnClick = [this](ui::Component*) {
    StanRysunku& r = e_.Rysunek;
    r.SiatkaWybor = !r.SiatkaWybor;
    SiatkaWybor.SetChecked(r.SiatkaWybor);
    okno_.Przerysuj();
  };
  PopupMenuWybor.OnPopup = [this](ui::Component*) {
    SiatkaWybor.SetChecked(e_.Rysunek.SiatkaWybor);
    UstawPozycjeMenuWyboru();
  };
}

void EdycjaOkna::UstawMenuOdczytuPrzegubow(int B, int H, bool P) {
  const std::uint8_t typ = e_.Naglowek().TypModelu;
  const bool F = okno_.SpeedButtonMenu.Down();
  const PlikiZadania& pl = e_.Pliki();
  WczytajPrzegubyWezlowe(e_);
  // "Pokaż typy": one item a hinge type, captioned as the type reads.
  pozycjeTypow_.clear();
  std::vector<TTypPrzegubu> typy;
  if (F && pl.TYG.Istnieje()) static_cast<void>(CzytajRekordy(pl.TYG, typy));  // read only: a damaged file gives its whole records
  for (std::size_t n = 1; n <= typy.size(); ++n) {
    const TTypPrzegubu& t = typy[n - 1];
    std::string opis = std::to_string(n);
    switch (t.Rodzaj) {
      case TRodzajPrzegubu::Belkowy:
        opis += ".Belkowy";
        if (t.Odleglosc > 0) {
          opis += '/';
          opis += FormatujWartosc(e_.Liczby, 0, 4, 4, t.Odleglosc);
        }
        break;
      case TRodzajPrzegubu::Kulowy: opis += ".Kulowy"; break;
      case TRodzajPrzegubu::Teleskopowy: opis += ".Teleskopowy"; break;
      case TRodzajPrzegubu::Platwiowy: opis += ".Płatwiowy"; break;
      default: {
        const auto l = LinieOdczytuPrzegubu(e_, t, static_cast<std::int32_t>(n), typ, 2, e_.Materialy.UkladWspEN);
        if (!l.empty()) opis = l.front();
      }
    }
    // The same caption in "Zadaj przegub" (assigned again) and in "Pokaż
    // typy" (shown).
    const auto numer = static_cast<std::uint8_t>(n);
    auto zadaj = std::make_unique<ui::MenuItem>(&ZadajTypPrg, "ZadajTyp" + std::to_string(n), opis);
    zadaj->OnClick = [this, numer](ui::Component*) { ZadajPrzegubTypu(numer); };
    pozycjeTypow_.push_back(std::move(zadaj));
    auto item = std::make_unique<ui::MenuItem>(&PokazTypyPrg, "PokazTyp" + std::to_string(n), opis);
    item->OnClick = [this, numer](ui::Component*) { PokazTypPrzegubu(numer); };
    pozycjeTypow_.push_back(std::move(item));
  }
  PokazTypyPrg.SetVisible(!typy.empty());
  ZadajTypPrg.SetVisible(!typy.empty());
  const bool PGP = pl.PGP.Istnieje(), PGO = pl.PGO.Istnieje();
  PokazPrzeguby.SetVisible(H > 0 || PGP || PGO);
  PokazPrzeguby.SetChecked(PokazPrzeguby.Visible() && e_.Naglowek().PokazPrzeguby == 1);
  // "Pokaż odczyty" with labels of bar hinges, or of hinges at shell nodes
  // (shells) or hinge lines (the others).
  const auto& odczyty = e_.Opisy.OdczytyRysunku;
  const RodzajOdczytu wezlowe = typ == 10 ? kOdczytPrzegubuObiektu : kOdczytPrzegubuWezla;
  PokazOdcPrg.SetVisible(std::any_of(odczyty.begin(), odczyty.end(), [wezlowe](const TOdczytRysunku& o) {
    return o.Rodzaj == kOdczytPrzegubowPreta || o.Rodzaj == wezlowe;
  }));
  PokazOdcPrg.SetChecked(e_.Rysunek.PokazOdczytyPrzegubow);
  UsunZbedneTypyPrg.SetVisible(SaZbedneTypyPrzegubow());
  // Without shown plane elements a shell's object hinges are read again
  // when a command needs them.
  if (typ == 10 && !P) e_.PrzegubyObiektowe.clear();
  if (typ == 10) {
    KrzyzowyPrg.SetVisible(false);
    PlytowyPrg.SetVisible(false);
    SlizgowyPrg.SetVisible(e_.Naglowek().TylkoTarcza != 0);
    ObiektowyPrg.SetVisible(e_.Naglowek().TylkoTarcza == 0);
    UsunWybranePrg.SetVisible((B >= 1 && H >= 1) || (P && (PGO || PGP)));
    const bool odczyt = PokazTypyPrg.Visible() && ((B >= 1 && H >= 1) || (P && PGO));
    OdczytPrg.SetVisible(odczyt);
    ListaPrg.SetVisible(odczyt);
  } else {
    KrzyzowyPrg.SetVisible(typ == 9 && PGP);
    PlytowyPrg.SetVisible(typ == 9);
    SlizgowyPrg.SetVisible(typ == 7 || typ == 8);
    ObiektowyPrg.SetVisible(false);
    UsunWybranePrg.SetVisible(H >= 1 || PGP);
    OdczytPrg.SetVisible(H >= 1 || PGP);
    ListaPrg.SetVisible(H >= 1 || PGP);
  }
}

// A segment pick of nodes, each one a hinge line of the kind; a line that
// crosses or meets an earlier one asks whether it really does.
void EdycjaOkna::RozpocznijLiniePrzegubow(TRodzajPrzegubu rodzaj) {
  Sufler(e_, rodzaj == TRodzajPrzegubu::Plytowy ? "Przeguby/Płytowy" : "Przeguby/Ślizgowy");
  e_.Naglowek().PokazPrzeguby = 1;
  RozpocznijWyborDlaPolecenia(
      "Przeguby - wybierz węzły",
      [this, rodzaj] {
        const std::vector<std::int32_t> wezly = e_.ZbiorWyboru;
        e_.ZbiorWyboru.clear();
        e_.Edycja.PunktyWyboru.clear();
        const TLiniaPrzegubow l = DopiszLiniePrzegubow(e_, wezly, rodzaj);
        if (l.Skrzyzowanie &&
            !KomunikatEdytora(e_, KomunikatPytanie, "Czy linie przegubów się krzyżują?", "", "Tak", "Nie"))
          UsunSkrzyzowaniaPrzegubow(e_);
        if (l.Naroznik &&
            !KomunikatEdytora(e_, KomunikatPytanie, "Czy przegub jest w prostokątnym narożniku?", "", "Tak", "Nie"))
          UsunSkrzyzowaniaPrzegubow(e_);
        ZapiszPrzegubyWezlowe(e_);
        okno_.Przerysuj();
      },
      false, true);
}

void EdycjaOkna::RozpocznijOdczytPrzegubow(bool konce) {
  WczytajPrzegubyWezlowe(e_);
  if (konce) {
    e_.Rysunek.PokazKonce = true;
    PokazKonceItem.SetChecked(true);
    e_.Rysunek.PokazOdczytyKoncow = true;
    PokazOdcKonce.SetChecked(true);
    RozpocznijWyborPretow("Odczyt końców - Wybierz elementy", [this] {
      if (DodajOdczytyPrzegubow(e_, kOdczytKonca) > 0) okno_.Przerysuj();
    });
    OznaczPretyZPrzegubami(e_, true);
    okno_.Przerysuj();
    return;
  }
  const std::uint8_t typ = e_.Naglowek().TypModelu;
  if (typ == 10 && WidocznePlaskie(e_) > 0 && !e_.PrzegubyObiektowe.empty()) {
    bool pretyZPrzegubami = false;
    for (std::size_t b = 0; b < e_.ElementyPretowe.size(); ++b)
      pretyZPrzegubami = pretyZPrzegubami || (b < e_.WidocznePrety.size() && e_.WidocznePrety[b] &&
                                              (e_.ElementyPretowe[b].Koniec1 || e_.ElementyPretowe[b].Koniec2));
    // Closed without a choice, the read-out does not start.
    if (pretyZPrzegubami) {
      const WyborRodzajuElementow w = ZapytajPretyLubPowloki(e_);
      if (w == WyborRodzajuElementow::Zamkniete) return;
      e_.Rysunek.TylkoBelki = w == WyborRodzajuElementow::Prety;
    }
  }
  Sufler(e_, "Przeguby/Odczyt");
  e_.Naglowek().PokazPrzeguby = 1;
  e_.Rysunek.PokazOdczytyPrzegubow = true;
  PokazOdcPrg.SetChecked(true);
  if (PrzegubyPretow(e_)) {
    RozpocznijWyborPretow("Odczyt przegubów - Wybierz elementy", [this] {
      if (DodajOdczytyPrzegubow(e_, kOdczytPrzegubowPreta) > 0) okno_.Przerysuj();
    });
    OznaczPretyZPrzegubami(e_, false);
  } else {
    RozpocznijWyborWezlow("Odczyt przegubów - Wybierz węzły", [this] {
      if (DodajOdczytyPrzegubow(e_, kOdczytPrzegubuWezla) + DodajOdczytyPrzegubow(e_, kOdczytPrzegubuObiektu) > 0)
        okno_.Przerysuj();
    });
    WezlyPrzegubow(e_, true, true);
  }
  okno_.Przerysuj();
}

void EdycjaOkna::RozpocznijListePrzegubow() {
  WczytajPrzegubyWezlowe(e_);
  // One pick lists what it found and ends the command.
  auto pokaz = [this] {
    if (e_.ZbiorWyboru.empty()) return;
    const TListaPrzegubow l = ListaPrzegubow(e_, e_.Rysunek.TylkoBelki);
    okno_.Przerysuj();
    TFormListaKolumn d("TFormListaPrzegubow", "Lista przegubów", l.Naglowki, l.Wiersze);
    d.UstawZadanie(e_);
    okno_.PokazDialog(d);
    okno_.SpeedButtonZakoncz.Click();
  };
  if (PrzegubyPretow(e_)) {
    RozpocznijWyborPretow("Lista przegubów - wybierz elementy", pokaz);
    OznaczPretyZPrzegubami(e_, false);
  } else {
    RozpocznijWyborWezlow("Lista przegubów - wybierz węzły", pokaz);
    WezlyPrzegubow(e_, true, true);
  }
  okno_.Przerysuj();
}

void EdycjaOkna::RozpocznijPrzegubKrzyzowy() {
  WczytajPrzegubyWezlowe(e_);
  e_.Naglowek().PokazPrzeguby = 1;
  KomunikatEdytora(e_, "INFORMACJA", "Przeguby krzyżowe są tylko", "w prostokątnym narożniku lub skrzyżowaniu");
  RozpocznijWyborWezlow("Wybierz przegub", [this] {
    if (OznaczPrzegubKrzyzowy(e_)) PoZmianie(e_);
  });
  WezlyPrzegubow(e_, true, false);
  okno_.Przerysuj();
}

WyborRodzajuElementow EdycjaOkna::UsuwanieNaPretach(Edytor& e) {
  int VB = 0;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b)
    if (e.ElementyPretowe[b].Wezel1 > 0 && b < e.WidocznePrety.size() && e.WidocznePrety[b]) ++VB;
  const int VP = WidocznePlaskie(e);
  if (VB > 0 && VP > 0) return ZapytajPretyLubPowloki(e);
  return VB > 0 ? WyborRodzajuElementow::Prety : WyborRodzajuElementow::Powloki;
}

void EdycjaOkna::RozpocznijUsuwanieWezlow() {
  WczytajPrzegubyWezlowe(e_);
  // Shells delete object hinges, the other models line hinges.
  const bool obiektowe = e_.Naglowek().TypModelu == TypModeluZadania::Powloka;
  e_.Naglowek().PokazPrzeguby = 1;
  RozpocznijWyborWezlow("Usuwanie przegubów - wybierz węzły", [this, obiektowe] {
    // The command ends by itself when no hinge is left to delete.
    if (!UsunPrzegubyWybranychWezlow(e_, obiektowe)) {
      okno_.SpeedButtonZakoncz.Click();
      PoZmianie(e_);
    }
  });
  WezlyPrzegubow(e_, !obiektowe, obiektowe);
  okno_.Przerysuj();
}

bool EdycjaOkna::SaZbedneTypyPrzegubow() {
  std::vector<TTypPrzegubu> typy;
  static_cast<void>(CzytajRekordy(e_.Pliki().TYG, typy));  // read only: a damaged file gives its whole records
  const std::size_t T = typy.size();
  std::vector<std::uint8_t> uzyty(T + 1, 0);
  auto oznacz = [&](std::uint8_t& kod) {
    if (!Przegub(kod)) return;
    if (kod > T) kod = 1;
    if (kod <= T) uzyty[kod] = 1;
  };
  for (TPret& p : e_.ElementyPretowe) {
    oznacz(p.Koniec1);
    oznacz(p.Koniec2);
  }
  if (e_.Naglowek().TypModelu == TypModeluZadania::Powloka) {
    if (e_.PrzegubyObiektowe.empty() && e_.Pliki().PGO.Istnieje()) CzytajPrzegubyWezlowe(e_, true);
    for (TPrzegubObiektowy& o : e_.PrzegubyObiektowe) oznacz(o.Typ);
  }
  return std::find(uzyty.begin() + 1, uzyty.end(), 0) != uzyty.end();
}

void EdycjaOkna::ZadajPrzegubTypu(std::uint8_t n) {
  TTypPrzegubu t{};
  if (!e_.Pliki().TYG.Istnieje() || e_.Pliki().TYG.Czytaj(n - 1, t) != StanPliku::Ok) return;
  e_.OpisPrzegubu = t;
  e_.NumerTypu = n;
  if (t.Rodzaj == TRodzajPrzegubu::Definiowany) {
    // The type shown as it is; nothing of the dialog is read back.
    TFormOpisPrg d(e_, "Przegub definiowany");
    d.GroupBoxPrg.SetEnabled(false);
    d.GroupBoxParam.SetEnabled(false);
    const bool max = t.Odleglosc > 0 || std::any_of(std::begin(t.Nosnosci), std::end(t.Nosnosci), [](float v) { return v > 0; });
    d.SpeedButtonMax.SetVisible(true);
    d.SpeedButtonMax.SetDown(max);
    if (d.SpeedButtonMax.OnClick) d.SpeedButtonMax.OnClick(&d.SpeedButtonMax);
    d.ButtonOK.OnClick = nullptr;
    d.ButtonOK.SetModalResult(ui::mrOk);
    okno_.PokazDialog(d);
  }
  if (t.Rodzaj == TRodzajPrzegubu::Obiektowy) {
    // An object hinge joins one element kind at a time.
    const bool prety = JestWidocznyPret(e_), plaskie = JestWidocznyPlaski(e_);
    if (prety && plaskie) {
      if (ZapytajPretyLubPowloki(e_) == WyborRodzajuElementow::Zamkniete) return;
    } else if (prety) {
      okno_.TylkoBelkiClick();
    } else if (plaskie) {
      okno_.TylkoPlytyClick();
    }
  }
  if (JestPrzegubemLiniowym(t.Rodzaj)) {
    RozpocznijLiniePrzegubow(t.Rodzaj);
    return;
  }
  RozpocznijPrzypisaniePrzegubow(t.Rodzaj);
}

void EdycjaOkna::PokazTypPrzegubu(std::uint8_t n) {
  TTypPrzegubu t{};
  if (!e_.Pliki().TYG.Istnieje() || e_.Pliki().TYG.Czytaj(n - 1, t) != StanPliku::Ok) return;
  okno_.KoniecTrybuEdycji(false, false);
  const TTypPrzegubu przed = e_.OpisPrzegubu;
  e_.OpisPrzegubu = t;
  e_.Rysunek.TypWyrozniony = n;
  okno_.Przerysuj();
  static constexpr const char* nazwy[9] = {"",
                                           ".Przegub belkowy",
                                           ".Przegub kulowy",
                                           ".Przegub teleskopowy",
                                           ".Przegub płatwiowy",
                                           ".Przegub ślizgowy",
                                           ".Przegub płytowy",
                                           ".Przegub definiowany",
                                           ".Przegub obiektowy"};
  const auto kod = static_cast<std::uint8_t>(t.Rodzaj);
  const std::string naglowek = std::to_string(n) + (kod <= 8 ? nazwy[kod] : "");
  {
    // The description read only: nothing of it is stored.
    TFormOpisPrg d(e_, naglowek.c_str());
    d.SpeedButtonAnuluj.SetVisible(false);
    d.SpeedButtonMax.SetVisible(false);
    d.GroupBoxPrg.SetEnabled(false);
    d.GroupBoxParam.SetEnabled(false);
    d.CheckBoxXYZ.SetEnabled(false);
    d.ButtonOK.OnClick = nullptr;
    d.ButtonOK.SetModalResult(ui::mrOk);
    okno_.PokazDialog(d);
  }
  e_.OpisPrzegubu = przed;
  e_.Rysunek.TypWyrozniony = 0;
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
