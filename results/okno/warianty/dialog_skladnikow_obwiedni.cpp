#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/okno_listy.h"
#include "results/odpory_podloza.h"
#include "results/obwiednia.h"
#include "results/odswiezanie.h"
#include "results/okno/warianty/skladniki_wspolne.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/warstwy_plaskie.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormNumeryZ::TFormNumeryZ(Wyniki& w, const TMiejsceOdczytu& miejsce)
    : Form("TFormNumeryZ"), w_(w), rodzaj_(RodzajSkladnikowMiejsca(miejsce)), miejsce_(miejsce) {
  SetCaption("Obwiednia");
  SetColor(KolorTlaOkien());
  GroupBoxMax.SetCaption(" Maximum ");
  GroupBoxMin.SetCaption(" Minimum ");
  for (auto* b : {&SpeedButtonMax, &SpeedButtonMin}) {
    b->SetCaption("Lista wariantów");
    b->SetHint("Lista wariantów tworzących wybranych składową");
  }
  for (auto* b : {&SpeedButtonWarMax, &SpeedButtonWarMin}) {
    b->SetCaption("Lista wartości");
    b->SetHint("Lista wartości dla wybranej składowej");
  }
  for (auto* b : {&SpeedButtonNowyMax, &SpeedButtonNowyMin}) {
    b->SetCaption("Nowy wariant");
    b->SetHint("Wariant odpowiadający składnikom wybranej składowej");
    b->SetEnabled(false);
  }
  GroupBoxDla.SetCaption(" Dla ");
  const char* domyslne[6] = {"f X", "f Y", "f Z", "k X", "k Y", "k Z"};
  for (int i = 0; i < 6; ++i) {
    Przyciski()[static_cast<std::size_t>(i)]->SetCaption(domyslne[i]);
  }
  CheckBoxNie.SetCaption("Nie");
  Label1.SetCaption("pokazuj");
  Label4.SetCaption("tego okna");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  // The maximum over the minimum, each with its three buttons; the
  // components beside them over "Nie pokazuj tego okna" (the box and its
  // two-line caption) and the buttons.
  std::vector<ui::Item> dla;
  for (ui::RadioButton* r : Przyciski()) dla.push_back(ui::Item(r).Texts({"MuX"}));
  const auto lista = [](ui::SpeedButton& b) { return ui::Item(&b).MinWidth(114).Fill(); };
  ui::Describe(*this, ui::Row{ui::Column{ui::Group(GroupBoxMax, {lista(SpeedButtonMax), lista(SpeedButtonWarMax),
                                                                 lista(SpeedButtonNowyMax)}),
                                         ui::Group(GroupBoxMin, {lista(SpeedButtonMin), lista(SpeedButtonWarMin),
                                                                 lista(SpeedButtonNowyMin)})},
                              ui::Column{ui::Group(GroupBoxDla, ui::Column{dla}), ui::Row{&CheckBoxNie, ui::Column{&Label1, &Label4}.Gap(0)}.Gap(0),
                                         ui::Stretch(),
                                         ui::Row{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Item(&ButtonOK).MinWidth(50).Fill()}}});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  SpeedButtonMax.OnClick = [this](ui::Component*) { ListaWariantow(true); };
  SpeedButtonMin.OnClick = [this](ui::Component*) { ListaWariantow(false); };
  SpeedButtonWarMax.OnClick = [this](ui::Component*) { ListaWartosci(true); };
  SpeedButtonWarMin.OnClick = [this](ui::Component*) { ListaWartosci(false); };
  SpeedButtonNowyMax.OnClick = [this](ui::Component*) { NowyWariant(true); };
  SpeedButtonNowyMin.OnClick = [this](ui::Component*) { NowyWariant(false); };
  CheckBoxNie.OnClick = [this](ui::Component*) { CheckBoxNieClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Składniki obwiedni");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  for (int i = 0; i < 6; ++i)
    Przyciski()[static_cast<std::size_t>(i)]->OnClick = [this, i](ui::Component*) { SkladowaObwiedni = Numer(i); };
}

std::array<ui::RadioButton*, 6> TFormNumeryZ::Przyciski() {
  return {&RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonXx, &RadioButtonYy, &RadioButtonZz};
}

int TFormNumeryZ::Numer(int pozycja) const {
  // Under the EN names the local y of a bar is the results' second axis
  // and z the first: the buttons of the two shears, and of the two
  // bending moments, stand for each other's component.
  static const int en[6] = {1, 3, 2, 4, 6, 5};
  if (pozycja < 0 || pozycja > 5) return 0;
  return rodzaj_ == RodzajSkladnikow::SilyPretow && w_.Menu.UkladOsiEN ? en[pozycja] : pozycja + 1;
}

ui::RadioButton* TFormNumeryZ::Przycisk(int skladowa) {
  for (int i = 0; i < 6; ++i)
    if (Numer(i) == skladowa) return Przyciski()[static_cast<std::size_t>(i)];
  return nullptr;
}

TOpcjeOdczytu& TFormNumeryZ::Opcje() const {
  switch (rodzaj_) {
    case RodzajSkladnikow::Ugiecia: return w_.Listy.OpcjeOdczytuUgiec;
    case RodzajSkladnikow::Reakcje: return w_.Listy.OpcjeOdczytuReakcji;
    case RodzajSkladnikow::NaprezeniaPretow: return w_.Listy.OpcjeOdczytuNaprezenPretow;
    case RodzajSkladnikow::Odpory: return w_.Listy.OpcjeOdczytuOdporu;
    case RodzajSkladnikow::Momenty: return w_.Listy.OpcjeOdczytuMomentow;
    case RodzajSkladnikow::SilyTarczowe: return w_.Listy.OpcjeOdczytuTarczowych;
    case RodzajSkladnikow::SilyPoprzeczne: return w_.Listy.OpcjeOdczytuPoprzecznych;
    case RodzajSkladnikow::NaprezeniaPlaskie: return w_.Listy.OpcjeOdczytuNaprezenPlaskich;
    default: return w_.Listy.OpcjeOdczytuSil;
  }
}

void TFormNumeryZ::UstawSkladowe(std::array<bool, 6>& widoczne) {
  const TOpcjeOdczytu& o = Opcje();
  const bool p = skladniki::Przestrzenny(w_);
  const char* sily[6] = {"N", p ? "Ty" : "T", p ? "Tz" : "T", "Ms", p ? "My" : "Mg", p ? "Mz" : "Mg"};
  const char* ugiecia[6] = {"f X", "f Y", "f Z", "k X", "k Y", "k Z"};
  const char* reakcje[6] = {"RX", "RY", "RZ", "MuX", "MuY", "MuZ"};
  // A support offers the components it holds.
  std::array<std::uint8_t, 6> trzyma{1, 1, 1, 1, 1, 1};
  if (rodzaj_ == RodzajSkladnikow::Reakcje && miejsce_.Wezel >= 1 &&
      static_cast<std::size_t>(miejsce_.Wezel) <= w_.KierunkiPodparcia.size())
    trzyma = w_.KierunkiPodparcia[static_cast<std::size_t>(miejsce_.Wezel - 1)];
  const bool krata = skladniki::Krata(w_);
  // `widoczne` is indexed by the component, the buttons by their place.
  for (int i = 0; i < 6; ++i) {
    const std::size_t k = static_cast<std::size_t>(Numer(i) - 1);
    ui::RadioButton* b = Przyciski()[static_cast<std::size_t>(i)];
    switch (rodzaj_) {
      case RodzajSkladnikow::Ugiecia:
        b->SetCaption(ugiecia[i]);
        widoczne[k] = o.Pole(i + 1) != 0;
        break;
      case RodzajSkladnikow::Reakcje:
        b->SetCaption(reakcje[i]);
        widoczne[k] = o.Pole(i + 1) != 0 && trzyma[k] != 0;
        break;
      case RodzajSkladnikow::Odpory:
        // The form's own captions.
        b->SetCaption(ugiecia[i]);
        widoczne[k] = i < 3 && o.Pole(i + 1) != 0;
        break;
      case RodzajSkladnikow::Momenty:
      case RodzajSkladnikow::SilyTarczowe: {
        // A plate's moments in its main axes, a shell's in the element's.
        const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
        const char* momenty[3] = {powloka ? "mx`" : "mX", powloka ? "my`" : "mY", powloka ? "mx`y`" : "mS"};
        const char* sily[3] = {"nx`", "ny`", "nx`y`"};
        b->SetCaption(i >= 3 ? ugiecia[i] : rodzaj_ == RodzajSkladnikow::Momenty ? momenty[i] : sily[i]);
        widoczne[k] = i < 3 && o.Pole(i + 1) != 0;
        break;
      }
      case RodzajSkladnikow::SilyPoprzeczne: {
        // The nodal force alone, else qx and qy (a plate's in its main
        // axes).
        const char* tnace[2] = {w_.TypModelu() == TypModeluZadania::Plyta ? "qX" : "qx`",
                                w_.TypModelu() == TypModeluZadania::Plyta ? "qY" : "qy`"};
        b->SetCaption(Wezlowe() && i == 0 ? "T" : i < 2 ? tnace[i] : ugiecia[i]);
        widoczne[k] = Wezlowe() ? i == 0 : i < 2 && o.Pole(i + 1) != 0;
        break;
      }
      case RodzajSkladnikow::NaprezeniaPlaskie: {
        // sz only of axisymmetric solids and walls in plane strain.
        const TypModeluZadania t = w_.TypModelu();
        const bool osiowa = t == TypModeluZadania::OsiowaSymetria;
        const bool powloka = t >= TypModeluZadania::Powloka;
        const char* naprezenia[6] = {powloka ? "Sigx`" : osiowa ? "sigR" : "sigX", powloka ? "Sigy`" : "sigY",
                                     osiowa ? "sigO" : "sigZ", powloka ? "tx`y`" : osiowa ? "tRY" : "tXY",
                                     ugiecia[4], ugiecia[5]};
        b->SetCaption(naprezenia[i]);
        const bool zWlasnym = osiowa || t == TypModeluZadania::Tarcza;
        widoczne[k] = i < 4 && (i != 2 || zWlasnym) && o.Pole(i + 1) != 0;
        break;
      }
      case RodzajSkladnikow::NaprezeniaPretow: {
        // N, the two shears and torsion; the second normal stress not.
        const char* naprezenia[6] = {"N", ugiecia[1], p ? "Sy" : "S", p ? "Sz" : "S", "Ss", ugiecia[5]};
        b->SetCaption(naprezenia[i]);
        widoczne[k] = i != 1 && i != 5 && o.Pole(i + 1) != 0;
        break;
      }
      default:
        b->SetCaption(sily[i]);
        widoczne[k] = krata ? i == 0 : o.Pole(Numer(i)) != 0;
        break;
    }
    b->SetVisible(widoczne[k]);
  }
}

void TFormNumeryZ::FormActivate() {
  // Set up once: the window is activated again whenever a list it opened
  // closes, and the component chosen must stay.
  if (aktywowany_) return;
  aktywowany_ = true;
  SkladowaObwiedni = 0;
  (void)SkladnikiMiejsca(w_, miejsce_, s_);  // a place without an envelope leaves the components empty
  std::array<bool, 6> widoczne{};
  UstawSkladowe(widoczne);
  const int ile = static_cast<int>(std::count(widoczne.begin(), widoczne.end(), true));
  // The window opens on the component the task header keeps for the kind
  // (the envelope's leading one; a bar force not shown gives way to the
  // first shown). Without one, displacements and reactions open on the
  // highest shown of the three translations or forces, the other kinds on
  // the lowest; else the first shown.
  const int kept = rodzaj_ == RodzajSkladnikow::NaprezeniaPretow ? BajtNaglowka(w_.NaglowekZadania, OgWiodacaNaprezenPretow)
                   : rodzaj_ == RodzajSkladnikow::Odpory || rodzaj_ == RodzajSkladnikow::SilyPoprzeczne ? 0
                                                                                                           : s_.Wiodaca;
  if (kept >= 1 && kept <= 6 &&
      (rodzaj_ != RodzajSkladnikow::SilyPretow || widoczne[static_cast<std::size_t>(kept - 1)]))
    SkladowaObwiedni = kept;
  if (SkladowaObwiedni == 0 && (rodzaj_ == RodzajSkladnikow::Ugiecia || rodzaj_ == RodzajSkladnikow::Reakcje)) {
    for (int i = 2; i >= 0 && SkladowaObwiedni == 0; --i)
      if (widoczne[static_cast<std::size_t>(i)]) SkladowaObwiedni = i + 1;
  }
  for (int i = 0; i < 6 && SkladowaObwiedni == 0; ++i)
    if (widoczne[static_cast<std::size_t>(i)]) SkladowaObwiedni = i + 1;
  if (ile > 1 && SkladowaObwiedni > 0) Przycisk(SkladowaObwiedni)->SetChecked(true);
  GroupBoxDla.SetVisible(ile > 1);
  // A side is offered when the envelope shows it; the subgrade's
  // read-out shows both by its "Razem Max i Min", and so do those of the
  // plane elements besides "Pokaż razem" of the envelope.
  const bool razem = rodzaj_ == RodzajSkladnikow::Odpory ? Opcje().Pole(24) != 0
                     : Plaski()                          ? w_.Menu.RazemObw || Opcje().Pole(24) != 0
                                                         : w_.Menu.RazemObw;
  const bool maks = razem || w_.Menu.MaxObw, min = razem || w_.Menu.MinObw;
  SpeedButtonMax.SetEnabled(maks);
  SpeedButtonWarMax.SetEnabled(maks);
  SpeedButtonMin.SetEnabled(min);
  SpeedButtonWarMin.SetEnabled(min);
  // "Nowy wariant" where every variant of the side is a base variant (in
  // the column of the component, or in any column when none is chosen).
  const int B = w_.LiczbaBazowych();
  auto bazowe = [&](const std::vector<std::array<std::int32_t, 8>>& t) {
    const int k = Skladowa(&t == &s_.Maks);
    for (const auto& r : t)
      for (int c = 0; c < 8; ++c)
        if ((k < 1 || c == k - 1) && std::abs(r[static_cast<std::size_t>(c)]) > B) return false;
    return true;
  };
  SpeedButtonNowyMax.SetEnabled(maks && bazowe(s_.Maks));
  SpeedButtonNowyMin.SetEnabled(min && bazowe(s_.Min));
  CheckBoxNie.SetChecked(Opcje().Pole(15) == 0);
  ButtonOK.SetFocus();
}

int TFormNumeryZ::Skladowa(bool maks) const {
  if (rodzaj_ == RodzajSkladnikow::Odpory) return s_.KolumnaOdporu;
  if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow) {
    if (s_.Normalne) return maks ? s_.PunktMaks : s_.PunktMin;
    const TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuNaprezenPretow;
    return o.Pole(5) ? 3 : o.Pole(4) ? 2 : 1;
  }
  // The transverse read-out of the shear stress explains tau.
  if (rodzaj_ == RodzajSkladnikow::SilyPoprzeczne && !Wezlowe() && Opcje().Pole(3)) return 3;
  return s_.Wiodaca > 0 ? s_.Wiodaca : SkladowaObwiedni;
}

std::string TFormNumeryZ::Podpis(bool maks, bool wartosci) const {
  const std::string m = maks ? "MAX" : "MIN";
  std::string t;
  if (!wartosci) {
    t = "Warianty dla " + m;
    if (GroupBoxDla.Visible() && SkladowaObwiedni >= 1)
      t += " dla " + const_cast<TFormNumeryZ*>(this)->Przycisk(SkladowaObwiedni)->Caption();
  } else if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow) {
    t = "Naprężenia dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::Momenty) {
    const char* wg[3] = {"mX", "mY", "mS"};
    t = s_.Wiodaca == 0 ? "Momenty [kNm/m] dla " + m : std::string("Momenty [kNm/m] wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::SilyTarczowe) {
    const char* wg[3] = {"nx`", "ny`", "nx`y`"};
    t = s_.Wiodaca == 0 ? "Sily tarczowe [kN/m] dla " + m
                        : std::string("Sily tarczowe [kN/m] wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::SilyPoprzeczne) {
    t = Wezlowe() ? "Siły węzłowe" : Opcje().Pole(3) ? "Naprężenia tnące [MPa]" : "Siły poprzeczne [kN/m]";
    t += m;
  } else if (rodzaj_ == RodzajSkladnikow::NaprezeniaPlaskie) {
    const bool powloka = w_.TypModelu() >= TypModeluZadania::Powloka;
    const char* wg[4] = {powloka ? "sigx`" : "sigX", powloka ? "sigy`" : "sigY", "sigZ", powloka ? "tx`y`" : "tXY"};
    t = s_.Wiodaca == 0 ? "Naprężenia [MPa] dla " + m : std::string("Naprężenia [MPa] wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::Odpory) {
    // The normal pressure; the tangential ones are not offered here.
    t = "Odpory" + m;
  } else if (rodzaj_ == RodzajSkladnikow::Ugiecia) {
    const char* wg[6] = {"fX", "fY", "fZ", "Xx", "Yy", "Zz"};
    t = s_.Wiodaca == 0 ? "Ugięcia dla " + m : std::string("Ugięcia wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (rodzaj_ == RodzajSkladnikow::Reakcje) {
    const char* wg[6] = {"RX", "RY", "RZ", "MX", "MY", "MZ"};
    t = s_.Wiodaca == 0 ? "Reakcje dla " + m : std::string("Reakcje wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  } else if (s_.Wiodaca == 0) {
    t = "Siły wewnętrzne dla " + m;
  } else if (skladniki::Przestrzenny(w_)) {
    const bool sila = s_.Wiodaca <= 3;
    // The EN names call the results' third and sixth components y.
    const bool y = (s_.Wiodaca == 2 || s_.Wiodaca == 5) != w_.Menu.UkladOsiEN;
    t = std::string(sila ? "Sily wewnętrzne wg T" : "Sily wewnętrzne wg M") + (y ? "y`" : "z`") + " dla " + m;
  } else {
    const char* wg[6] = {"N", "T", "T", "Ms", "Mg", "Mg"};
    t = std::string("Sily wewnętrzne wg ") + wg[s_.Wiodaca - 1] + " dla " + m;
  }
  if (s_.Wiodaca > 0) t += SkladowaObwiedni == s_.Wiodaca || SkladowaObwiedni == 0 ? " (wiodąca)" : " (stowarzyszona)";
  return t;
}

void TFormNumeryZ::ListaWariantow(bool maks) {
  (maks ? SpeedButtonMax : SpeedButtonMin).GetFont().Color = ui::clPurple;
  const int k = Skladowa(maks);
  const bool wzor = k >= 1 && k <= 8 && (maks ? s_.WzorMaks : s_.WzorMin)[static_cast<std::size_t>(k - 1)] != 0;
  const std::vector<std::int32_t> z = WariantySkladowej(w_, s_, maks, k);
  const std::string tytul = Podpis(maks, false);
  TFormListy f(w_, [&](TLista& l) {
    BudujListeWariantowSkladowej(w_, z, maks, wzor, l);
    l.Tytul = tytul;
    l.PelnyTytul = true;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
  (maks ? SpeedButtonMax : SpeedButtonMin).GetFont().Color = ui::clBlue;
  ButtonOK.SetFocus();
}

std::vector<std::array<double, 6>> TFormNumeryZ::WartosciWariantow(const std::vector<std::int32_t>& warianty) const {
  std::vector<std::array<double, 6>> wynik;
  Wyniki& w = w_;
  if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow) return std::vector<std::array<double, 6>>(warianty.size());
  if (Plaski()) {
    for (std::int32_t e : warianty) {
      const std::size_t v = static_cast<std::size_t>(std::abs(e));
      std::array<double, 6> r{};
      if (v >= 1 && v <= s_.Plaskie.size()) std::copy(s_.Plaskie[v - 1].begin(), s_.Plaskie[v - 1].end(), r.begin());
      wynik.push_back(r);
    }
    return wynik;
  }
  if (rodzaj_ != RodzajSkladnikow::SilyPretow) {
    // Each variant's own characteristic values, read as the shown variant
    // (without the column weight, which the list adds once).
    const int biezacy = w.BiezacyWariant;
    const bool charakter = w.Menu.CharakterWar, ciezar = w.Menu.CiezarSlupow;
    w.Menu.CharakterWar = true;
    w.Menu.CiezarSlupow = false;
    const std::int32_t r = RekordReakcjiWezla(w, miejsce_.Wezel);
    for (std::int32_t e : warianty) {
      w.BiezacyWariant = std::abs(e);
      std::array<double, 6> A{}, B{};
      if (rodzaj_ == RodzajSkladnikow::Ugiecia) {
        if (PrzemieszczenieWezlaWariantu(w, false, miejsce_.Wezel, A, B))
          for (int k = 0; k < 6; ++k) A[static_cast<std::size_t>(k)] *= k < 3 ? 1000.0 : 180.0 / std::numbers::pi;
      } else if (r >= 1) {
        (void)ReakcjaPodporyObwiednia(w, false, false, A, B, r, OsieReakcjiWezla(w, miejsce_.Wezel, false));
      }
      wynik.push_back(A);
    }
    w.BiezacyWariant = biezacy;
    w.Menu.CharakterWar = charakter;
    w.Menu.CiezarSlupow = ciezar;
    return wynik;
  }
  const TPret& p = w.ElementyPretowe.at(static_cast<std::size_t>(miejsce_.Element - 1));
  const bool koniec = skladniki::Krata(w) || miejsce_.Wezel > 0;
  for (std::int32_t e : warianty) {
    TWynikPreta r;
    Sily6 F{};
    if (RekordPreta(w, std::abs(e), miejsce_.Element, r)) {
      Obciazenia12 q;
      Sily6 a, b;
      CzytajSilyPreta(r, q, a, b);
      F = koniec ? (skladniki::Krata(w) || miejsce_.Wezel == p.Wezel1 ? a : b)
                 : SilyWPunkciePreta(a, q, miejsce_.Polozenie * DlugoscPreta(w, miejsce_.Element), DlugoscPreta(w, miejsce_.Element));
    }
    std::array<double, 6> x{};
    for (std::size_t k = 0; k < 6; ++k) x[k] = F[k];
    wynik.push_back(x);
  }
  return wynik;
}

void TFormNumeryZ::ListaWartosci(bool maks) {
  (maks ? SpeedButtonWarMax : SpeedButtonWarMin).GetFont().Color = ui::clPurple;
  const int k = Skladowa(maks);
  const bool wzor = k >= 1 && k <= 8 && (maks ? s_.WzorMaks : s_.WzorMin)[static_cast<std::size_t>(k - 1)] != 0;
  const std::vector<std::int32_t> z = WariantySkladowej(w_, s_, maks, k);
  const std::vector<std::array<double, 6>> wiersze = WartosciWariantow(z);
  std::vector<double> wartosci;
  for (const auto& r : wiersze) wartosci.push_back(k >= 1 && k <= 6 ? r[static_cast<std::size_t>(k - 1)] : 0.0);
  if (rodzaj_ == RodzajSkladnikow::Odpory) {
    wartosci.clear();
    for (std::int32_t e : z) {
      const std::size_t v = static_cast<std::size_t>(std::abs(e));
      wartosci.push_back(v >= 1 && v <= s_.Odpory.size() ? s_.Odpory[v - 1] : 0.0);
    }
  }
  if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow) {
    wartosci.clear();
    for (std::int32_t e : z) {
      const std::size_t v = static_cast<std::size_t>(std::abs(e));
      wartosci.push_back(v >= 1 && v <= s_.Naprezenia.size() && k >= 1 && k <= 8 ? s_.Naprezenia[v - 1][static_cast<std::size_t>(k - 1)] : 0.0);
    }
  }
  if (rodzaj_ == RodzajSkladnikow::SilyPretow) w_.Dialogi.SkladowaListy = w_.SkladowaSilPretow;
  const std::string tytul = Podpis(maks, true);
  // A plane element's component heads its column by the button's caption.
  std::string naglowek, jednostka = "MPa";
  if (k >= 1 && k <= 6) naglowek = Przycisk(k)->Caption();
  if (rodzaj_ == RodzajSkladnikow::SilyPoprzeczne) {
    jednostka = Wezlowe() ? "kN" : k == 3 ? "MPa" : "kN/m";
    if (k == 3) naglowek = "tau";
  }
  TFormListy f(w_, [&](TLista& l) {
    if (rodzaj_ == RodzajSkladnikow::NaprezeniaPretow)
      BudujListeSkladnikowNaprezenPretow(w_, z, wartosci, maks, wzor, l);
    else if (rodzaj_ == RodzajSkladnikow::Odpory)
      BudujListeSkladnikowOdporu(w_, z, wartosci, maks, wzor, l);
    else if (rodzaj_ == RodzajSkladnikow::Ugiecia)
      BudujListeSkladnikowUgiec(w_, z, wiersze, k, s_.Wiodaca != 0, maks, wzor, l);
    else if (rodzaj_ == RodzajSkladnikow::SilyPoprzeczne || rodzaj_ == RodzajSkladnikow::NaprezeniaPlaskie)
      BudujListeSkladnikowPowierzchni(w_, z, wartosci, naglowek, jednostka, maks, wzor, l);
    else if (Plaski())
      BudujListeSkladnikowPlaskich(w_, z, wiersze, rodzaj_ == RodzajSkladnikow::SilyTarczowe, k, maks, wzor, l);
    else if (rodzaj_ == RodzajSkladnikow::Reakcje)
      BudujListeSkladnikowReakcji(w_, z, wartosci, k, maks, wzor, l, s_.CiezarSlupa, s_.MnoznikCiezaru);
    else
      BudujListeSkladnikowSilPretow(w_, z, wartosci, k, maks, wzor, l);
    l.Tytul = tytul;
    l.PelnyTytul = true;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.HaslaSuflera = {"Obwiednia/Lista wartości"};
  f.ShowModal();
  (maks ? SpeedButtonWarMax : SpeedButtonWarMin).GetFont().Color = ui::clBlue;
  ButtonOK.SetFocus();
}

void TFormNumeryZ::NowyWariant(bool maks) {
  (maks ? SpeedButtonNowyMax : SpeedButtonNowyMin).GetFont().Color = ui::clPurple;
  const int k = Skladowa(maks);
  TSkladnikiNowegoWariantu p;
  p.Warianty = WariantySkladowej(w_, s_, maks, k);
  p.StronaMaksimum = maks;
  p.Rownanie610a = k >= 1 && k <= 8 && (maks ? s_.WzorMaks : s_.WzorMin)[static_cast<std::size_t>(k - 1)] != 0;
  w_.DefiniowanyWariant = w_.LiczbaBazowych() + w_.LiczbaDodanych() + 1;
  (void)PokazWariantDodany(w_, &p);  // the dialog's modal result is not needed
  // This opener does not go on to the reactions.
  w_.Dialogi.PrzejdzDoReakcji = false;
  // Back to the envelope; the window keeps showing the same place.
  w_.BiezacyWariant = 0;
  SprawdzPlikiWynikow(w_);
  (maks ? SpeedButtonNowyMax : SpeedButtonNowyMin).GetFont().Color = ui::clBlue;
  ButtonOK.SetFocus();
}

void TFormNumeryZ::CheckBoxNieClick() {
  // The next read-out of this kind opens this window no more.
  Opcje().Pole(15) = CheckBoxNie.Checked() ? 0 : 1;
}

namespace {

// The envelope's components at a node's displacement read-out.
struct StanSkladnikow {
  Wyniki w;
  TMiejsceOdczytu miejsce{};
};

const ui::FormRegistration kRejestracjaSkladnikowObwiedni{"Varnel6", "TFormNumeryZ", [] {
  return ui::MakeSample<StanSkladnikow>([](StanSkladnikow& s) {
    s.miejsce.Rodzaj = kOdczytUgiecWezla;
    s.miejsce.Wezel = 1;
    return std::make_unique<TFormNumeryZ>(s.w, s.miejsce);
  });
}};

}  // namespace

}  // namespace qd6::wyniki
