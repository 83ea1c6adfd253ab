#include "editor/okno/podpory/wiezy_okna.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/podpory/dialog_wiezow.h"
#include "editor/podpory/wiezy.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

OknoWiezow::OknoWiezow(TFormDane& okno, Edytor& e)
    : PopupMenuWiezy(&okno, "PopupMenuWiezy"),
      Symetrie(&PopupMenuWiezy, "Symetrie", "Symetria"),
      Definicja(&PopupMenuWiezy, "Definicja", "Definicja stopni.."),
      UsunWszystkieSt(&PopupMenuWiezy, "UsunWszystkieSt", "Usuń wszystkie"),
      UsunWybraneSt(&PopupMenuWiezy, "UsunWybraneSt", "Usuń wybrane"),
      PokazWiezy(&PopupMenuWiezy, "PokazWiezy", "Pokaż symetrie"),
      OdczytStopni(&PopupMenuWiezy, "OdczytStopni", "Odczyt stopni"),
      ListaStopni(&PopupMenuWiezy, "ListaStopni", "Lista stopni"),
      PokazOdczytyStopni(&PopupMenuWiezy, "PokazOdczytyStopni", "Pokaż odczyty"),
      WezlyZalezne(&PopupMenuWiezy, "WezlyZalezne", "Węzły zależne.."),
      UsunWezlyZalAll(&PopupMenuWiezy, "UsunWezlyZalAll", "Usuń wszystkie"),
      UsunWezlyZalWyb(&PopupMenuWiezy, "UsunWezlyZalWyb", "Usuń wybrane"),
      PokazZalezne(&PopupMenuWiezy, "PokazZalezne", "Pokaż zależne"),
      OdczytZaleznych(&PopupMenuWiezy, "OdczytZaleznych", "Odczyt zależnych"),
      ListaWezlowZal(&PopupMenuWiezy, "ListaWezlowZal", "Lista zależnych"),
      PokazOdcZaleznych(&PopupMenuWiezy, "PokazOdcZaleznych", "Pokaż odczyty"),
      okno_(okno),
      e_(e) {
  okno_.SpeedButtonWiezy.OnClick = [this](ui::Component*) {
    const ui::TPoint p = ui::Mouse().CursorPos();
    PopupMenuWiezy.Popup(p.X, p.Y);
  };
  PopupMenuWiezy.OnPopup = [this](ui::Component*) { MenuWiezow(); };
  Symetrie.OnClick = [this](ui::Component*) { RozpocznijSymetrie(); };
  Definicja.OnClick = [this](ui::Component*) { DefiniujStopnie(); };
  UsunWszystkieSt.OnClick = [this](ui::Component*) { UsunWiezy(true); };
  UsunWybraneSt.OnClick = [this](ui::Component*) { UsunWiezy(false); };
  WezlyZalezne.OnClick = [this](ui::Component*) { DefiniujWezlyZalezne(); };
  UsunWezlyZalAll.OnClick = [this](ui::Component*) { UsunWezlyZalezne(true); };
  UsunWezlyZalWyb.OnClick = [this](ui::Component*) { UsunWezlyZalezne(false); };
  // Hidden: whatever is held is written back. Every command writes its
  // records as it changes them and holds none between commands, so that
  // no later write can put back numbers that a deletion of elements has
  // changed in the files.
  PokazWiezy.OnClick = [this](ui::Component*) {
    PokazSymetrie(!PokazWiezy.Checked());
    if (!PokazWiezy.Checked()) Zapisane(e_);
    else okno_.Przerysuj();
  };
  PokazZalezne.OnClick = [this](ui::Component*) {
    PokazWezlyZalezne(!PokazZalezne.Checked());
    if (!PokazZalezne.Checked()) Zapisane(e_);
    else okno_.Przerysuj();
  };
  OdczytStopni.OnClick = [this](ui::Component*) { OdczytajWiezy(false, false); };
  ListaStopni.OnClick = [this](ui::Component*) { OdczytajWiezy(false, true); };
  OdczytZaleznych.OnClick = [this](ui::Component*) { OdczytajWiezy(true, false); };
  ListaWezlowZal.OnClick = [this](ui::Component*) { OdczytajWiezy(true, true); };
  PokazOdczytyStopni.OnClick = [this](ui::Component*) {
    bool& p = e_.Podpory.Wiezy.PokazOdczytyStopni;
    p = !p;
    PokazOdczytyStopni.SetChecked(p);
    okno_.Przerysuj();
  };
  PokazOdcZaleznych.OnClick = [this](ui::Component*) {
    bool& p = e_.Podpory.Wiezy.PokazOdczytyZaleznych;
    p = !p;
    PokazOdcZaleznych.SetChecked(p);
    okno_.Przerysuj();
  };
}

void OknoWiezow::PokazSymetrie(bool pokaz) {
  PokazWiezy.SetChecked(pokaz);
  e_.Podpory.Wiezy.PokazSymetrie = pokaz;
}

void OknoWiezow::PokazWezlyZalezne(bool pokaz) {
  PokazZalezne.SetChecked(pokaz);
  e_.Podpory.Wiezy.PokazZalezne = pokaz;
}

void OknoWiezow::OdczytajWiezy(bool zaleznosci, bool lista) {
  StanWiezow& s = e_.Podpory.Wiezy;
  if (zaleznosci) PokazWezlyZalezne(true);
  else PokazSymetrie(true);
  if (!lista) {
    (zaleznosci ? s.PokazOdczytyZaleznych : s.PokazOdczytyStopni) = true;
    (zaleznosci ? PokazOdcZaleznych : PokazOdczytyStopni).SetChecked(true);
  }
  const std::string zacheta =
      zaleznosci ? (lista ? "Lista węzłów zależnych" : "Odczyt węzłów zależnych")
                 : (lista ? "Lista odebranych stopni swobody - wybierz węzły"
                          : "Odczyt odebranych stopni swobody - wybierz węzły");
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow(zacheta, [this, zaleznosci, lista] {
    if (e_.ZbiorWyboru.empty()) return;
    if (!lista) {
      if (DodajOdczytyWiezow(e_, zaleznosci) > 0) okno_.Przerysuj();
      return;
    }
    // One pick lists what it found and ends the command.
    const TListaWiezow l = ListaWiezow(e_, zaleznosci);
    okno_.Przerysuj();
    if (!l.Wiersze.empty() && zaleznosci) {
      // While the list is open the sketch numbers both nodes of each listed
      // node's pair.
      ListyOpisow& opisy = e_.Opisy;
      opisy.ListaBiezaca = e_.ZbiorWyboru;
      opisy.RodzajListy = kListaWezlowZaleznych;
      okno_.Przerysuj();
      {
        TFormListaKolumn d("TFormListaWiezow", "Wezły zależne", l.Naglowki, l.Wiersze);
        d.UstawZadanie(e_);
        okno_.PokazDialog(d);
      }
      opisy.ListaBiezaca.clear();
      opisy.RodzajListy = 0;
    } else if (!l.Wiersze.empty()) {
      // The released degrees of freedom offer "Numer" (not "Format").
      PokazListeZNumerem(okno_, e_, "TFormListaWiezow", "Odebrane stopnie swobody", l.Naglowki,
                         [this] { return ListaWiezow(e_, false).Wiersze; }, false);
    }
    okno_.SpeedButtonZakoncz.Click();
  });
  WezlyRekordow(e_, zaleznosci);
  okno_.Przerysuj();
}

void OknoWiezow::MenuWiezow() {
  const StanWiezow& s = e_.Podpory.Wiezy;
  if ((s.ZwolnieniaWczytane && !e_.Pliki().WIE.Istnieje()) || (s.ZaleznosciWczytane && !e_.Pliki().ZAL.Istnieje()))
    ZapiszWiezy(e_);
  const bool wie = e_.Pliki().WIE.Istnieje(), zal = e_.Pliki().ZAL.Istnieje();
  for (ui::MenuItem* m : {&PokazWiezy, &UsunWszystkieSt, &UsunWybraneSt}) m->SetVisible(wie);
  for (ui::MenuItem* m : {&PokazZalezne, &UsunWezlyZalAll, &UsunWezlyZalWyb}) m->SetVisible(zal);
  for (ui::MenuItem* m : {&OdczytStopni, &ListaStopni}) m->SetVisible(wie);
  for (ui::MenuItem* m : {&OdczytZaleznych, &ListaWezlowZal}) m->SetVisible(zal);
  const auto& odczyty = e_.Opisy.OdczytyRysunku;
  auto jest = [&](RodzajOdczytu rodzaj) {
    return std::any_of(odczyty.begin(), odczyty.end(), [rodzaj](const TOdczytRysunku& o) { return o.Rodzaj == rodzaj; });
  };
  PokazOdczytyStopni.SetVisible(jest(kOdczytStopni));
  PokazOdczytyStopni.SetChecked(s.PokazOdczytyStopni);
  PokazOdcZaleznych.SetVisible(jest(kOdczytZaleznych));
  PokazOdcZaleznych.SetChecked(s.PokazOdczytyZaleznych);
  PokazWiezy.SetChecked(wie && s.PokazSymetrie);
  PokazZalezne.SetChecked(zal && s.PokazZalezne);
}

void OknoWiezow::Zapisane(Edytor& e) {
  const bool jest = ZapiszWiezy(e);
  okno_.SpeedButtonWiezy.GetFont().Color = jest ? ui::clPurple : ui::clBlue;
  okno_.Przerysuj();
}

void OknoWiezow::WezlyRekordow(Edytor& e, bool zaleznosci) {
  std::vector<std::uint8_t>& w = e.Edycja.WezelDoWyboru;
  w.assign(e.WidoczneWezly.size(), 0);
  auto dodaj = [&](std::int32_t n) {
    if (n >= 1 && static_cast<std::size_t>(n) <= w.size()) w[n - 1] = 1;
  };
  if (zaleznosci) {
    std::vector<TZaleznoscWezlow> zal;
    if (e.Pliki().ZAL.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().ZAL, zal));  // read only: a damaged file gives its whole records
    for (const TZaleznoscWezlow& z : zal) dodaj(z.WezelA), dodaj(z.WezelB);
  } else {
    std::vector<TZwolnienieStopni> wie;
    if (e.Pliki().WIE.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().WIE, wie));  // read only: a damaged file gives its whole records
    for (const TZwolnienieStopni& r : wie) dodaj(r.Wezel);
  }
}

void OknoWiezow::RozpocznijSymetrie() {
  if (e_.Pliki().WIE.Istnieje()) PokazSymetrie(true);
  const int typ = static_cast<int>(e_.TypModelu());
  auto zadaj = [this] {
    std::vector<std::array<double, 3>> punkty;
    for (const TPunktWyboru& p : e_.Edycja.PunktyWyboru) punkty.push_back({p.x, p.y, p.z});
    if (!ZadajSymetrie(e_, e_.ZbiorWyboru, punkty)) return;
    PokazSymetrie(true);
    Zapisane(e_);
  };
  if (typ == 2 || typ == 6 || typ == 10)
    okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna("Wybierz płaszczyznę symetrii - trzy węzły", zadaj);
  else if (typ == 3)
    okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz punkt symetrii", zadaj);
  else
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia("Wybierz linię symetrii - dwa węzły", zadaj, false, true);
}

void OknoWiezow::DefiniujStopnie() {
  // The records already given are shown while new ones are picked.
  if (e_.Pliki().WIE.Istnieje()) {
    PokazSymetrie(true);
    okno_.Przerysuj();
  }
  okno_.KoniecTrybuEdycji(false, false);
  StopnieWezla stopnie{};
  bool ok = false;
  {
    TFormOpisSym f(e_, static_cast<int>(e_.TypModelu()), e_.Podpory.Wiezy.WybraneStopnie);
    f.SetLeft(okno_.PozycjaOkna.X);
    f.SetTop(okno_.PozycjaOkna.Y);
    ok = f.ShowModal() == ui::mrOk;
    okno_.PozycjaOkna = {f.Left(), f.Top()};
    if (ok) stopnie = f.Stopnie();
  }
  if (!ok) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  e_.Podpory.Wiezy.WybraneStopnie = stopnie;
  const std::string nazwy = NazwyStopni(stopnie, e_.TypModelu() == TypModeluZadania::OsiowaSymetria);
  if (nazwy.empty()) {
    KomunikatEdytora(e_, "BŁĄD", "Brak odebranych stopni swobody", "", "OK", "");
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz węzły (odebrane: " + nazwy + ")", [this, stopnie] {
    // An arc or a plane hands over its three points: the nodes along the
    // arc or in the plane are the picked ones.
    const NarzedzieWyboru n = e_.Edycja.Narzedzie;
    if (n == NarzedzieWyboru::Luk || n == NarzedzieWyboru::Plaszczyzna) WykonajWybor(e_);
    if (e_.ZbiorWyboru.empty()) return;
    DodajZwolnienia(e_, e_.ZbiorWyboru, stopnie);
    PokazSymetrie(true);
    Zapisane(e_);
  });
  // The plane tool serves the models whose nodes span space.
  const TypModeluZadania typ = e_.TypModelu();
  okno_.EdycjaGeometrii->PlaszczWybor.SetVisible(typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka);
}

void OknoWiezow::DefiniujWezlyZalezne() {
  if (e_.Pliki().ZAL.Istnieje()) {
    PokazWezlyZalezne(true);
    okno_.Przerysuj();
  }
  okno_.KoniecTrybuEdycji(false, false);
  const bool osiowa = e_.TypModelu() == TypModeluZadania::OsiowaSymetria;
  StopnieWezla stopnie{};
  bool ok = false;
  {
    TFormWezlyZalezne f(osiowa, e_.Podpory.Wiezy.WybraneStopnie);
    f.SetLeft(okno_.PozycjaOkna.X);
    f.SetTop(okno_.PozycjaOkna.Y);
    SuflerPrzyOtwarciu(e_, f, "Węzły zależne");
    ok = f.ShowModal() == ui::mrOk;
    okno_.PozycjaOkna = {f.Left(), f.Top()};
    if (ok) stopnie = f.Stopnie();
  }
  if (!ok) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  e_.Podpory.Wiezy.WybraneStopnie = stopnie;
  const std::string nazwy = NazwyStopni(stopnie, osiowa);
  if (nazwy.empty()) {
    KomunikatEdytora(e_, "BŁĄD", "Brak wspólnych stopni swobody", "", "OK", "");
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Wybierz węzły o wspólnych przemieszczeniach (" + nazwy + ")",
      [this, stopnie] {
        if (e_.ZbiorWyboru.empty()) return;
        // The pair is the first and the last node of the pick.
        switch (DodajZaleznosc(e_, e_.ZbiorWyboru.front(), e_.ZbiorWyboru.back(), stopnie)) {
          case BladZaleznosci::TenSamWezel:
            KomunikatEdytora(e_, "BŁĄD", "Węzeł nie może zależeć od siebie", "Wybierz dwa różne węzły", "OK", "");
            return;
          case BladZaleznosci::Cykl:
            KomunikatEdytora(e_, "BŁĄD", "Te węzły są już zależne", "Zależność zamknęłaby cykl", "OK", "");
            return;
          case BladZaleznosci::PozaModelem:
            return;
          case BladZaleznosci::Brak:
            break;
        }
        PokazWezlyZalezne(true);
        Zapisane(e_);
      },
      false, true);
}

void OknoWiezow::UsunWiezy(bool wszystkie) {
  UsunRekordy(wszystkie, false);
}

void OknoWiezow::UsunWezlyZalezne(bool wszystkie) {
  UsunRekordy(wszystkie, true);
}

// Deletes every released-freedom or dependent-node record after a question,
// or those of the nodes picked next, with their records shown meanwhile.
void OknoWiezow::UsunRekordy(bool wszystkie, bool zaleznosci) {
  if (wszystkie) {
    okno_.KoniecTrybuEdycji(false, false);
    if (KomunikatEdytora(e_, "PYTANIE", zaleznosci ? "Usunąć wszystkie węzły zależne?" : "Usunąć wszystkie opisy stopni swobody?",
                         "", "Tak", "Nie")) {
      if (zaleznosci) UsunWszystkieZaleznosci(e_);
      else UsunWszystkieZwolnienia(e_);
      Zapisane(e_);
    }
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  if (zaleznosci) PokazWezlyZalezne(true);
  else PokazSymetrie(true);
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow(
      zaleznosci ? "Usuwanie węzłów zależnych" : "Usuwanie więzów - wybierz węzły", [this, zaleznosci] {
        if (e_.ZbiorWyboru.empty()) return;
        // The read-outs shown go with the records they read (the renewal
        // empties the selection, so the picked nodes are kept first).
        const std::vector<std::int32_t> wezly = e_.ZbiorWyboru;
        okno_.OdswiezListeOpisow();
        if (zaleznosci) UsunZaleznosciWezlom(e_, wezly);
        else UsunZwolnieniaWezlom(e_, wezly);
        Zapisane(e_);
      });
  WezlyRekordow(e_, zaleznosci);
}

}  // namespace qd6::edytor
