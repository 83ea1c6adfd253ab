// The envelope buttons of the results window: the envelope menu with its
// modes and attribute sets, stepping through variants, the value kinds, the
// simultaneity factors and the envelope's shape.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "results/odswiezanie.h"
#include "results/warstwy_plaskie.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/menu_wariantow_wspolne.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/grunt/naprezenia_gruntu.h"
#include "results/kombinacje_en.h"
#include "results/okno/grunt/grunt_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/opis_wariantu.h"
#include "results/warianty.h"
#include "results/warianty_dodane.h"
#include "results/warstwy_plaskie.h"
#include "results/widok.h"
#include "results/zestawy_atrybutow.h"

namespace qd6::wyniki {

void WariantyOkna::PokazMenuObwiedni() {
  Wyniki& w = w_;
  UstawieniaWynikow& m = w.Menu;
  TNaglowekZadania& h = w.NaglowekZadania;
  Okno.PunktMenu = Okno.Mysz();
  Okno.ZakonczTrybWyboru();
  ModelBezRys(false);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Obwiednia");
  const int V = std::min<int>(w.LiczbaWariantow(), static_cast<int>(w.AtrybutyWariantow.size()));
  auto plus = [&](int i) { return i < static_cast<int>(w.MnoznikiDodatnie.size()) ? w.MnoznikiDodatnie[i] : 1.0; };
  auto minus = [&](int i) { return i < static_cast<int>(w.MnoznikiUjemne.size()) ? w.MnoznikiUjemne[i] : 1.0; };
  int P = 0;
  bool R = false, U = true, zmienne = false;
  for (int i = 0; i < V; ++i) {
    const std::int32_t kod = w.AtrybutyWariantow[i];
    P += kod == 1;
    if (std::abs(kod) >= 2) zmienne = true;
    if (std::abs(kod) >= 2 && plus(i) != minus(i)) R = true;
    if (kod != 0 && (plus(i) != 1.0 || minus(i) != 1.0)) U = false;
  }
  // Unequal (+) and (-) multipliers of variable variants: asked once a run.
  if (R && !Okno.PytanieMnoznikiZadane) {
    Okno.PytanieMnoznikiZadane = true;
    if (Komunikat(w_, "PYTANIE", "Różne mnożniki (+) i (-) obc.zmiennych.", "Zmienić na takie same?", "Tak", "Nie")) {
      std::vector<TSchematObciazen> war;
      PlikZadania plik = w.Plik("WAR", sizeof(TSchematObciazen));
      if (plik.CzytajWszystkie(war) == StanPliku::Ok) {
        for (std::size_t i = 0; i < war.size(); ++i)
          if (war[i].Atrybut > 1 && war[i].Mnoznik[0] != war[i].Mnoznik[1]) {
            war[i].Mnoznik[1] = war[i].Mnoznik[0];
            if (i < w.MnoznikiUjemne.size() && i < w.MnoznikiDodatnie.size()) w.MnoznikiUjemne[i] = w.MnoznikiDodatnie[i];
          }
        static_cast<void>(ZapisUdany(w, plik, plik.ZapiszWszystkie(war)));  // its message is shown
      }
    }
  }
  w.Warstwa.ModelUgiety = w.Warstwa.Ugiecia;
  if (w.BiezacyWariant > 0) w.PoprzedniWariant = w.BiezacyWariant;
  w.BiezacyWariant = 0;
  if (w.Warstwa.Odksztalcenia) w.Warstwa.NaprezeniaPowierzchni = true;
  Okno.SpeedButtonEps.SetVisible(false);
  RazemObw.SetVisible(!(w.Warstwa.SilyPretow && Okno.KoloryPretowPokazane()));
  if (!RazemObw.Visible() && m.RazemObw) m.RazemObw = false, m.MinObw = true;
  const RodzajObliczenZadania rodzaj = RodzajObliczen(h);
  if (rodzaj > RodzajObliczenZadania::StatykaWielokrotna || h.RodzajPodloza == 1)
    m.WyborObw = true, m.SumujObw = m.AutomatEN = m.WyborKombEN = false;
  const std::uint8_t tryb = BajtNaglowka(h, OgTrybObwiedni);
  auto tryby = [&m](bool a, bool k, bool s, bool wy) {
    m.AutomatEN = a;
    m.WyborKombEN = k;
    m.SumujObw = s;
    m.WyborObw = wy;
  };
  const bool aen = w.Plik("AEN", 32).Istnieje(), den = w.Plik("DEN", 1).Istnieje();
  if (tryb >= 1 && tryb <= 4) {
    tryby(tryb == 1, tryb == 2, tryb == 3, tryb == 4);
    if (tryb == 2) w.AtrybutWyboru = AtrKombinacjaEN;
  } else if (rodzaj <= RodzajObliczenZadania::StatykaWielokrotna) {
    const int typ = h.TypModelu;
    const bool enModel = (typ >= 1 && typ <= 6) || typ == 8 || typ == 9 ||
                         (typ == 10 && ((!w.ElementyPretowe.empty() && m.UkladOsiEN) || !w.ElementyPlaskie.empty()));
    if (enModel && (aen || den)) {
      tryby(aen, !aen, false, false);
      if (!aen) w.AtrybutWyboru = AtrKombinacjaEN;
    } else {
      tryby(false, false, zmienne, !zmienne);
    }
  }
  SumujObw.SetVisible(rodzaj <= RodzajObliczenZadania::StatykaWielokrotna);
  WyborObw.SetVisible((SumujObw.Visible() && P > 1) || tryb == 4);
  CharakterObw.SetVisible(!((U && !m.AutomatEN) || rodzaj > RodzajObliczenZadania::StatykaWielokrotna));
  ObliczenObw.SetVisible(CharakterObw.Visible());
  if ((Okno.LiczbaMaterialow == 0 && Okno.LiczbaPrzekrojow == 0) || rodzaj > RodzajObliczenZadania::DrugiRzad) {
    AutomatEN.SetVisible(false);
    WyborKombEN.SetVisible(false);
  } else {
    WyborKombEN.SetVisible(rodzaj <= RodzajObliczenZadania::StatykaWielokrotna && den);
    AutomatEN.SetVisible(TypModelu(h) >= TypModeluZadania::OsiowaSymetria ||
                         rodzaj <= RodzajObliczenZadania::StatykaWielokrotna);
  }
  const bool M = Okno.SpeedButtonMenu.Down();
  WspJednoczesnosci.SetVisible(m.SumujObw && rodzaj < RodzajObliczenZadania::SkurczPlyty && M);
  WspJednoczesnosci.SetChecked(BajtNaglowka(h, OgFlagaJednoczesnosci) != 0);
  AtrybutyObw.SetVisible(false);
  ZestawAtryb.SetVisible(rodzaj <= RodzajObliczenZadania::StatykaWielokrotna &&
                         w.Plik("WA1", sizeof(TSchematObciazen)).Istnieje() && M);
  if (ZestawAtryb.Visible()) {
    ZestawAtryb.Clear();
    const auto podpisy = PodpisyZestawow(w);
    const int biezacy = BajtNaglowka(h, OgZestawAtrybutow);
    for (std::size_t i = 0; i < podpisy.size(); ++i) {
      ui::MenuItem* z = ZestawAtryb.Add("Zestaw" + std::to_string(i), podpisy[i]);
      z->SetRadioItem(true);
      z->SetGroupIndex(1);
      z->OnClick = [this, z](ui::Component*) { WybierzZestawAtrybutow(z); };
      const int n = i == 0 ? 0 : warianty::NumerZPodpisu(podpisy[i]);
      if (n == biezacy) {
        z->SetChecked(true);
        if (n > 0) Okno.NazwaZestawu = podpisy[i];
      }
    }
  }
  KombinacjeEN.SetChecked(den);
  UsunKombinacje.SetVisible(den);
  Okno.OpiszWariant();
  UsunZestawy.SetVisible(ZestawAtryb.Visible());
  bool zmienneBazowe = false;
  for (int i = 0; i < std::min(V, w.LiczbaBazowych()); ++i) zmienneBazowe = zmienneBazowe || std::abs(w.AtrybutyWariantow[i]) >= 2;
  ObcNaDol.SetVisible(zmienneBazowe && !m.BezStalych);
  if (m.SumujObw) SprawdzTrybObwiedni(w);
  KombinacjeEN.SetVisible(zmienne && AutomatEN.Visible());
  Okno.ZnakiRadiowe();
  warianty::PorzucWyniki(w);
  SprawdzPlikiWynikow(w);
  OdswiezWarstwePlaska(w);
  OdswiezRysunek(w);
  Okno.PaintBoxSzkicPaint();
  if (Okno.Animacja && Okno.Animacja->Checked()) Okno.UruchomAnimacje();
  PopupMenuObwiednia.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
  if (w.WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow) Okno.SpeedButtonZakoncz.Click();
}

void WariantyOkna::WybierzZestawAtrybutow(ui::MenuItem* pozycja) {
  Wyniki& w = w_;
  std::string podpis;
  for (char c : pozycja->Caption())
    if (c != '&') podpis += c;
  Okno.NazwaZestawu = podpis;
  const int n = podpis == "Bazowy" ? 0 : warianty::NumerZPodpisu(podpis);
  if (!WybierzZestaw(w, n, WgPNEN.Checked() || AutomatEN.Checked())) return;
  warianty::PorzucWyniki(w);
  CzytajAtrybutyWariantow(w);
  ZapiszNaglowekZadania(w);
  if (w.BiezacyWariant == 0) w.BiezacyWariant = w.PoprzedniWariant > 0 ? w.PoprzedniWariant : 1;
  BajtNaglowka(w.NaglowekZadania, OgZbrojenieNieaktualne) = 1;
  UzupelnijMnoznikiEN(w);
  Okno.OdswiezWariant();
}

bool WariantyOkna::UsunZestawyAtrybutow(bool pytaj) {
  Wyniki& w = w_;
  if (pytaj && !Komunikat(w_, "PYTANIE", "Usunąć wszystkie zestawy i przyjąć Bazowy?", "", "Tak", "Nie")) return false;
  wyniki::UsunZestawy(w);
  CzytajAtrybutyWariantow(w);
  ZapiszNaglowekZadania(w);
  warianty::PorzucWyniki(w);
  UzupelnijMnoznikiEN(w);
  return true;
}

// The variant stepper: the envelope's presentations or the shown variant,
// wrapped at both ends.
void WariantyOkna::UpDownNrWarClick(ui::UDBtnType przycisk) {
  Wyniki& w = w_;
  UstawieniaWynikow& m = w.Menu;
  const int krok = przycisk == ui::btNext ? 1 : -1;
  w.Rysunek.LegendaObciazen = true;
  // The crack layer of a plate or shell steps through its crack variants.
  if (Okno.Powierzchnie && Okno.Powierzchnie->Rysy && Okno.Powierzchnie->Rysy->KrokWariantuRys(krok)) return;
  // The subgrade layer's range of values belonged to the variant left.
  if (w.Warstwa.Podloze) w.Rysunek.ZakresPokazany[0] = -1e20;
  w.Rysunek.BezOdebranychStopni = !w.Plik("WIE", sizeof(TZwolnienieStopni)).Istnieje();
  if (w.BiezacyWariant <= 0) {
    if ((w.Warstwa.Ugiecia && w.WarstwyPretow.Pokaz.WidokUgiec) || w.Warstwa.Reakcje) {
      // The deformed shape and the reactions cycle through their three
      // presentations.
      const int k = m.MaxObw ? 2 : m.MinObw ? 1 : 0;
      const int n = (k + krok + 3) % 3;
      m.RazemObw = n == 0;
      m.MinObw = n == 1;
      m.MaxObw = n == 2;
    } else {
      // Every other layer shows one extreme at a time: the arrows swap them.
      const bool min = !m.MinObw;
      m.RazemObw = false;
      m.MinObw = min;
      m.MaxObw = !min;
    }
    Okno.ZnakiRadiowe();
    UzupelnijMnoznikiEN(w);
  } else {
    const int V = m.Statyka ? w.LiczbaWariantow() : std::max<int>(1, w.NaglowekZadania.LiczbaCzestosci);
    if (V < 1) return;
    int v = w.BiezacyWariant + krok;
    if (v < 1) v = V;
    if (v > V) v = 1;
    w.BiezacyWariant = v;
    if (m.Statyka) w.NaglowekZadania.AktualnySchemat = v;
  }
  Okno.OdswiezWariant();
  // A running pick of force courses belongs to the variant it started on.
  if (w.WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow) Okno.SpeedButtonZakoncz.Click();
}

void TFormWyniki::ZmienRodzajWartosci(ui::MenuItem& pozycja) {
  UstawieniaWynikow& m = w_.Menu;
  pozycja.SetChecked(true);
  m.CharakterWar = Warianty->CharakterWar.Checked();
  m.ObliczenWar = Warianty->ObliczenWar.Checked();
  m.CharakterObw = Warianty->CharakterObw.Checked();
  m.ObliczenObw = Warianty->ObliczenObw.Checked();
  m.WgPNB = Warianty->WgPNB.Checked();
  m.WgPNEN = Warianty->WgPNEN.Checked();
  if (&pozycja == &Warianty->CharakterWar || &pozycja == &Warianty->ObliczenWar) w_.Rysunek.LegendaObciazen = true;
  if (&pozycja == &Warianty->CharakterObw || &pozycja == &Warianty->ObliczenObw) {
    // The envelope's value kind reaches the automatic EN rule through the
    // factors in memory (all 1.0 while "Charakterystyczne" is ticked): they
    // are filled again and the results read anew as the envelope.
    Wyniki& w = w_;
    w.Rysunek.LegendaObciazen = true;
    w.BiezacyWariant = 1;
    UzupelnijMnoznikiEN(w);
  }
  OdswiezWariant();
}

// "Wg PN-B" and "Wg PN-EN" of the variant menu: the code is kept in the
// task header for the next run, and the store is read again, since under
// PN-EN the PN-B multipliers left at 1.0 stand for the EN load factors and
// under PN-B they are the task's own again; the results go with them. The
// menu opens again for the next choice.
void WariantyOkna::WybierzKodWariantow(ui::MenuItem& pozycja) {
  Wyniki& w = w_;
  Okno.HasloPozycjiWariantu(pozycja);
  pozycja.SetChecked(true);
  w.Menu.WgPNB = WgPNB.Checked();
  w.Menu.WgPNEN = WgPNEN.Checked();
  BajtNaglowka(w.NaglowekZadania, OgKodWariantow) = w.Menu.WgPNEN ? 2 : 1;
  ZapiszNaglowekZadania(w);
  CzytajAtrybutyWariantow(w);
  w.Rysunek.WektorKorekty = {0, 0, 0};
  w.Rysunek.LegendaObciazen = true;
  if (w.BiezacyWariant == 0) {
    w.BiezacyWariant = 1;
    UzupelnijMnoznikiEN(w);
  }
  Okno.OdswiezWariant();
  PopupMenuWariant.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void WariantyOkna::ZmienTrybObwiedni(ui::MenuItem& pozycja) {
  Wyniki& w = w_;
  UstawieniaWynikow& m = w.Menu;
  if (&pozycja == &WyborKombEN) {
    // The choice among the EN combinations needs both formulas, 6.10a and
    // 6.10b: at least two variants made by a combination.
    const long kombinacje = std::count(w.AtrybutyWariantow.begin(), w.AtrybutyWariantow.end(), AtrKombinacjaEN);
    if (kombinacje < 2) {
      Komunikat(w_, "UWAGA", "Za mało kombinacji wg EN", "Musi być wzór 6.10a i 6.10b", "OK");
      Okno.ZnakiRadiowe();
      return;
    }
    // The combinations carry their factors: the envelope takes them as
    // characteristic values.
    CharakterObw.SetChecked(true);
    m.CharakterObw = true;
    m.ObliczenObw = false;
  }
  pozycja.SetChecked(true);
  m.AutomatEN = AutomatEN.Checked();
  m.WyborKombEN = WyborKombEN.Checked();
  m.SumujObw = SumujObw.Checked();
  m.WyborObw = WyborObw.Checked();
  w.AtrybutWyboru = m.WyborKombEN ? AtrKombinacjaEN : AtrStaly;
  BajtNaglowka(w.NaglowekZadania, OgTrybObwiedni) =
      m.AutomatEN ? ObwAutomatEN : m.WyborKombEN ? ObwWyborKombEN : m.SumujObw ? ObwSumowanie : ObwWyborStalych;
  if (m.SumujObw || m.WyborObw) {
    // The variants combined with their own factors: deflections in
    // characteristic values where the menu offers them, else design values.
    Okno.ZmienRodzajWartosci(w.Warstwa.Ugiecia && CharakterObw.Visible() ? CharakterObw : ObliczenObw);
    if (m.SumujObw) {
      std::vector<TSchematObciazen> war;
      if (CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war))
        for (std::size_t i = 0; i < war.size() && i < w.AtrybutyWariantow.size(); ++i)
          w.AtrybutyWariantow[i] = war[i].Atrybut;
    }
    ZapiszNaglowekZadania(w);
    w.BiezacyWariant = 1;
    SprawdzTrybObwiedni(w);
    UzupelnijMnoznikiEN(w);
  } else {
    // The EN modes: the header written, the envelope made again by the
    // new rule from the first variant's factors on.
    ZapiszNaglowekZadania(w);
    w.BiezacyWariant = 1;
    UzupelnijMnoznikiEN(w);
  }
  Okno.OdswiezWariant();
}

void WariantyOkna::WspJednoczesnosciClick() {
  Wyniki& w = w_;
  Okno.HasloPozycjiWariantu(WspJednoczesnosci);
  WspJednoczesnosci.SetChecked(!WspJednoczesnosci.Checked());
  w.Menu.WspJednoczesnosci = WspJednoczesnosci.Checked();
  BajtNaglowka(w.NaglowekZadania, OgFlagaJednoczesnosci) = w.Menu.WspJednoczesnosci ? 1 : 0;
  ZapiszNaglowekZadania(w);
  w.PrzemieszczeniaPunktow.clear();
  w.BiezacyWariant = 1;
  UzupelnijMnoznikiEN(w);
  Okno.OdswiezWariant();
}

// "Drugie pręty" of the bar-force and the bar-stress menus: the second
// bars of the doubled entries instead of the first (their share of the
// entry's forces by stiffness), the two items ticked alike; the forces in
// memory belonged to the other bars.
void TFormWyniki::SpeedButtonPodwClick() {
  Wyniki& w = w_;
  // The button switches what its caption names: the plane elements also
  // without "tylko Powłoki" when they are what it shows (a plate has no
  // second bars to switch).
  const bool powloki = SpeedButtonPodw.Caption().find("powłoki") != std::string::npos;
  if (!w.Plaskie.Menu.TylkoPlaskie && !powloki) {
    DrugiePretyClick(Prety->DrugieSW);
    if (w.Warstwa.KlasyStali || w.Warstwa.Drewno) WymiarujWybrane();
    return;
  }
  if (!Powierzchnie) return;
  PowierzchnieOkna& P = *Powierzchnie;
  ui::MenuItem* d = w.Warstwa.MomentyPlyt           ? P.Mom.Pozycja("DrugieMom")
                    : w.Warstwa.SilyTarczowe        ? P.Tar.Pozycja("DrugieTar")
                    : w.Warstwa.NaprezeniaPowierzchni ? P.Sig.Pozycja("DrugieSigma")
                                                      : nullptr;
  if (d) d->Click();
}

void TFormWyniki::DrugiePretyClick(const ui::MenuItem& pozycja) {
  Wyniki& w = w_;
  const bool drugie = !pozycja.Checked();
  Prety->DrugieSW.SetChecked(drugie);
  Prety->DrugieSigB.SetChecked(drugie);
  w.Menu.DrugiePrety = drugie;
  w.SilyKoncowPretow.clear();
  w.SilyPunktowPosrednich.clear();
  SprawdzPlikiWynikow(w);
  PaintBoxSzkicPaint();
}

void TFormWyniki::HasloPozycjiWariantu(const ui::MenuItem& pozycja) {
  if (!w_.Sufler.PokazSuflera) return;
  const std::pair<const ui::MenuItem*, const char*> hasla[] = {
      {&Warianty->ObliczenWar, "Wariant/Obliczeniowe"},
      {&Warianty->CharakterWar, "Wariant/Charakterystyczne"},
      {&Warianty->ObliczenObw, "Obwiednia/Obliczeniowe"},
      {&Warianty->CharakterObw, "Obwiednia/Charakterystyczne"},
      {&Warianty->RazemObw, "Obwiednia/Razem"},
      {&Warianty->MinObw, "Obwiednia/Minimum"},
      {&Warianty->MaxObw, "Obwiednia/Maksimum"},
      {&Warianty->SumujObw, "Obwiednia/Sumowanie"},
      {&Warianty->WyborObw, "Obwiednia/Wybór ze stałych"},
      {&Warianty->WyborKombEN, "Obwiednia/Wybór z kombinacji EN"},
      {&Warianty->WspJednoczesnosci, "Obwiednia/Wsp.jednoczesności"}};
  for (const auto& [m, haslo] : hasla)
    if (m == &pozycja) PokazOpisHasla(w_.Sufler, 1, haslo);
}

void WariantyOkna::ZmienKsztaltObwiedni(ui::MenuItem& pozycja) {
  pozycja.SetChecked(true);
  UstawieniaWynikow& m = w_.Menu;
  m.RazemObw = RazemObw.Checked();
  m.MinObw = MinObw.Checked();
  m.MaxObw = MaxObw.Checked();
  // The extreme shown is an envelope of its own: the mode is checked again
  // against the variants' attributes and the factors filled anew.
  Wyniki& w = w_;
  SprawdzTrybObwiedni(w);
  Okno.ZnakiRadiowe();
  w.PrzemieszczeniaPunktow.clear();
  UzupelnijMnoznikiEN(w);
  Okno.OdswiezWariant();
}


}  // namespace qd6::wyniki
