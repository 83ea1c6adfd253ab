// The displacement and reaction read-out dialogs, the defaults of their
// commands and the marks of a finished pick.
#include "results/listy/odczyty.h"

#include "results/listy/lista.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_podpor.h"
#include "results/czytanie_zadania.h"
#include "results/reakcje.h"
#include "results/sciany_odczytu.h"
#include "results/sily_pretow.h"
#include "results/listy/odczyt_sil.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// Shown through FormatujWartosc with its unit; Enter rewrites the edit,
// every other key passes the number filter (no minus) and shows the hint.
void EdycjaLiczby(const Wyniki& w, ui::Edit& e, ui::Label* enter, ui::Button& ok, int cyfry, const std::string& jednostka) {
  e.OnKeyPress = [&w, &e, enter, &ok, cyfry, jednostka](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      e.SetText(FormatujWartosc(w.Liczby, 0, 4, cyfry, TekstNaLiczbe(w.Liczby, e.Text())) + jednostka);
      if (enter) enter->SetVisible(false);
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (enter) enter->SetVisible(true);
  };
}

// Arrows: the edit's number plus or minus `krok`, not below `minimum`
// unless it is below -1e9.
void StrzalkiLiczby(const Wyniki& w, ui::UpDown& s, ui::Edit& e, double krok, double minimum, int cyfry, const std::string& jednostka) {
  s.OnClick = [&w, &e, krok, minimum, cyfry, jednostka](ui::Component*, ui::UDBtnType b) {
    double x = TekstNaLiczbe(w.Liczby, e.Text()) + (b == ui::btNext ? krok : -krok);
    if (x < minimum) x = minimum;
    e.SetText(FormatujWartosc(w.Liczby, 0, 4, cyfry, x) + jednostka);
  };
}

bool MaPrzeguby(const Wyniki& w) {
  for (const TPret& p : w.ElementyPretowe)
    if ((p.Koniec1 >= 1 && p.Koniec1 <= 99) || (p.Koniec2 >= 1 && p.Koniec2 <= 99)) return true;
  return w.Plik("PGP", 1).Istnieje() || w.Plik("PGO", 1).Istnieje();
}

// A displacement mark on bar `pret` at the relative place `t`.
void DodajOdczytUgieciaPreta(Wyniki& w, std::int32_t pret, double t) {
  TMiejsceOdczytu m;
  m.Rodzaj = kOdczytUgiecWezla;
  m.Element = pret;
  m.Polozenie = t;
  w.Rysunek.MiejscaOdczytu.push_back(m);
}

}  // namespace

double KrokOdleglosciOdWezla(const Wyniki& w, const std::string& tekst, bool wGore) {
  const double d = TekstNaLiczbe(w.Liczby, tekst) + (wGore ? 0.1 : -0.1);
  return d < w.NaglowekZadania.LiczbaMinimalna ? 0 : d;
}

int PokazWMiejscuDialogow(Wyniki& w, ui::Form& f) {
  f.SetLeft(w.Sufler.PolozenieDialogu.X);
  f.SetTop(w.Sufler.PolozenieDialogu.Y);
  const int wynik = f.ShowModal();
  w.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
  return wynik;
}

bool SaOdczytyRodzaju(const Wyniki& w, RodzajMiejsca rodzaj) {
  return std::any_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                     [rodzaj](const TMiejsceOdczytu& m) { return m.Rodzaj == rodzaj; });
}

void UsunOdczytyRodzaju(Wyniki& w, RodzajMiejsca rodzaj) {
  auto& m = w.Rysunek.MiejscaOdczytu;
  m.erase(std::remove_if(m.begin(), m.end(), [rodzaj](const TMiejsceOdczytu& o) { return o.Rodzaj == rodzaj; }),
          m.end());
  if (rodzaj == kOdczytMiejscaZelbetowego) w.Rysunek.PunktyMiejscZelbetowych.clear();
}

void UsunWszystkieOdczyty(Wyniki& w, const OdczytyProjektuPokazane& projekt) {
  const TWarstwaWynikow& L = w.Warstwa;
  const PrzelacznikiWarstwPretow& P = w.WarstwyPretow.Pokaz;
  const auto& M = w.Plaskie.Menu;
  const auto& Z = w.ZelbetPlyt.Menu;
  // Whether a mark of the kind is shown and so erased.
  auto pokazany = [&](RodzajMiejsca rodzaj) {
    switch (rodzaj) {
      case kOdczytWspolrzednych: return P.PokazOdczytyWsp;
      case kOdczytUgiecWezla: return L.Ugiecia && P.PokazOdczytyUg;
      case kOdczytSilPretow: return L.SilyPretow && P.PokazOdczytySW;
      case kOdczytMomentow: return L.MomentyPlyt && M.PokazOdczytyMom;
      case kOdczytSilPoprzecznych: return L.SilyPoprzeczne && M.PokazOdczytyT;
      case kOdczytSilTarczowych: return L.SilyTarczowe && M.PokazOdczytyTar;
      case kOdczytNaprezenPretow: return L.NaprezeniaPretow && P.PokazOdczytySB;
      case kOdczytNaprezenPlaskich: return L.NaprezeniaPowierzchni && M.PokazOdczytySig;
      case kOdczytOdksztalcen: return L.Odksztalcenia && M.PokazOdczytyEps;
      case kOdczytReakcjiWezla: return L.Reakcje && P.PokazOdczytyRea;
      case kOdczytOdporu: return L.Podloze && M.PokazOdczytyOdp;
      case kOdczytGruntu: return L.NaprezeniaGruntu && w.Grunt.PokazOdczyty;
      case RodzajOdczytuNosnosci: return (L.KlasyStali && w.Stal.Menu.PokazOdczytSt) || (L.Drewno && w.Drewno.Pokaz.PokazOdczytyNo);
      case OdczytKlasStali: return L.KlasyStali && projekt.KlasyStali;
      case OdczytDrewna: return L.Drewno && projekt.Drewno;
      case kOdczytZbrojeniaPlyty:
      case kOdczytZbrojeniaTarczy:
      case kOdczytObszaru:
      case kOdczytNaprezenWOsiPlyty: return L.Zbrojenie && Z.PokazOdczytyZelb;
      case kOdczytStrefy: return L.Zbrojenie && Z.PokazZbrojStref;
      case kOdczytRys: return L.Rysy && w.ZelbetPlyt.MapaRys.Menu.PokazOdczytyRys;
      case kOdczytPrzebicia: return static_cast<bool>(w.Okno.NaprezeniaPrzebicia);
      case kOdczytOdleglosci: return P.PokazOdl;
      case kOdczytMiejscaZelbetowego: return w.ProjektMiejscaPreta.Pokazane;
      case kOdczytGrubosci:
      case kOdczytElementowDna:
      case kOdczytOsiPlaskich: return true;
      default: return false;  // line places, pairs and kinds of no layer stay
    }
  };
  TStanRysunku& r = w.Rysunek;
  const bool miejscaZelbetowe = pokazany(kOdczytMiejscaZelbetowego);
  std::vector<std::int32_t> nowe(r.MiejscaOdczytu.size(), 0);
  std::vector<TMiejsceOdczytu> zostaja;
  for (std::size_t i = 0; i < r.MiejscaOdczytu.size(); ++i) {
    if (pokazany(r.MiejscaOdczytu[i].Rodzaj)) continue;
    zostaja.push_back(r.MiejscaOdczytu[i]);
    nowe[i] = static_cast<std::int32_t>(zostaja.size());
  }
  r.MiejscaOdczytu = std::move(zostaja);
  for (TObszarOdczytu& o : r.ObszaryOdczytu)
    o.Miejsce = o.Miejsce >= 1 && o.Miejsce <= static_cast<std::int32_t>(nowe.size())
                    ? nowe[static_cast<std::size_t>(o.Miejsce - 1)]
                    : 0;
  if (std::none_of(r.ObszaryOdczytu.begin(), r.ObszaryOdczytu.end(), [](const TObszarOdczytu& o) { return o.Miejsce > 0; }))
    r.ObszaryOdczytu.clear();
  if (miejscaZelbetowe) r.PunktyMiejscZelbetowych.clear();
}

ui::Column OpisPrzyciskowOdczytu(const TPrzyciskiOdczytu& p) {
  ui::Column c{&p.Help, ui::Stretch(), &p.Usun, &p.Anuluj, &p.OK};
  c.Gap(14);
  return c;
}

void DomyslneSkladoweUgiec(Wyniki& w) {
  TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuUgiec;
  if (o.SaSkladowe()) return;
  const TProfilListy p = KierunkiWynikow(w, RodzajListy::Przemieszczenia);
  for (int k = 0; k < 6; ++k) o.Pole(k + 1) = p.Skladowe[k];
}

void ZaznaczSkladoweReakcji(Wyniki& w, bool razem) {
  TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuReakcji;
  o = {};
  o.Pole(19) = 1;
  if (razem)
    for (int k = 1; k <= 6; ++k) o.Pole(k) = w.PodparteKierunki[k - 1] != 0;
}

bool DodajOdczytyWezlow(Wyniki& w, RodzajOdczytuWezlow rodzaj, const std::vector<std::int32_t>& wezly) {
  auto& miejsca = w.Rysunek.MiejscaOdczytu;
  const std::size_t przed = miejsca.size();
  if (rodzaj == RodzajOdczytuWezlow::Reakcje) {
    if (!ReakcjePodporWariantu(w)) return false;
    for (std::int32_t n : wezly)
      if (RekordReakcjiWezla(w, n) > 0) {
        TMiejsceOdczytu m;
        m.Rodzaj = kOdczytReakcjiWezla;
        m.Wezel = n;
        miejsca.push_back(m);
      }
    return miejsca.size() > przed;
  }
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuUgiec;
  for (std::int32_t n : wezly) {
    if (!o.Pole(18)) {
      TMiejsceOdczytu m;
      m.Rodzaj = kOdczytUgiecWezla;
      m.Wezel = n;
      miejsca.push_back(m);
      continue;
    }
    // At the kept distance from the node along every shown bar meeting it,
    // measured from whichever end the node is.
    for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
      const TPret& p = w.ElementyPretowe[i];
      const std::int32_t pret = static_cast<std::int32_t>(i + 1);
      if ((p.Wezel1 != n && p.Wezel2 != n) || p.Wezel1 < 1 || p.Wezel2 < 1 || !PretWidoczny(w, pret)) continue;
      if (DlugoscPreta(w, pret) <= 0) continue;
      DodajOdczytUgieciaPreta(w, pret, PolozenieOdWezla(w, pret, p.Wezel1 == n ? 0.0 : 1.0, o.Odleglosc));
    }
  }
  return miejsca.size() > przed;
}

bool DodajOdczytyUgiecLancucha(Wyniki& w, const std::vector<std::int32_t>& prety, std::int32_t poczatek) {
  const double d = w.Listy.OpcjeOdczytuUgiec.Odleglosc;
  bool dodane = false;
  for (std::int32_t pret : prety) {
    if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size()) || !PretWidoczny(w, pret)) continue;
    const double L = DlugoscPreta(w, pret);
    if (L <= 0) continue;
    // d from the bar's first node when that node is where the segment
    // began, else the bar's length less d from it.
    const double x = std::clamp(d / L, 0.0, 1.0);
    DodajOdczytUgieciaPreta(w, pret, w.ElementyPretowe[pret - 1].Wezel1 == poczatek ? x : 1 - x);
    dodane = true;
  }
  return dodane;
}

std::int32_t MiejsceUgieciaPodKliknieciem(Wyniki& w, ui::TPoint klik, double& t) {
  const std::int32_t pret = PretPodKliknieciem(w, klik, t);
  if (pret == 0) return 0;
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuUgiec;
  if (o.Pole(18)) t = PolozenieOdWezla(w, pret, t, o.Odleglosc);
  return pret;
}

bool DodajOdczytUgieciaPodKliknieciem(Wyniki& w, ui::TPoint klik) {
  double t = 0;
  const std::int32_t pret = MiejsceUgieciaPodKliknieciem(w, klik, t);
  if (pret == 0) return false;
  DodajOdczytUgieciaPreta(w, pret, t);
  return true;
}

// ---------------------------------------------------------------- TFormOdczytU

TFormOdczytU::TFormOdczytU(Wyniki& w, OknoOdczytu okno) : Form("TFormOdczytU"), w_(w), okno_(std::move(okno)) {
  SetCaption("Odczyt ugięć");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Usuwanie wcześniejszych odczytów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych odczytów");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  GroupBox1.SetCaption(" Składowe ");
  SpeedButtonZamien.SetCaption("Z");
  SpeedButtonZamien.SetHint("Zmiana ustaleń");
  CheckBoxUklad.SetCaption("Układ");
  LabelUklad.SetCaption("węzłowy");
  RadioButtonSklad.SetCaption("Składowe");
  RadioButtonSklad.SetChecked(true);
  RadioButtonPelnaL.SetCaption("Pełna lista");
  RadioButtonZmienne.SetCaption("Składniki obwiedni");
  CheckBoxOdl.SetCaption("Od węzła");
  EditOdl.SetText("0 m");
  EditOdl.SetHint("Odległość miejsca odczytu od węzła");
  EditOdl.SetVisible(false);
  UpDownOdl.Min = 0;
  UpDownOdl.Max = 100;
  UpDownOdl.SetVisible(false);
  CheckBoxPrg.SetCaption("Też w węzłach przegubów");
  CheckBoxKat.SetCaption("Układ obrócony o kąt");
  CheckBoxKat.SetVisible(false);
  EditKat.SetVisible(false);
  UpDownKat.Min = -100;
  UpDownKat.Max = 100;
  UpDownKat.SetVisible(false);
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonObl.SetCaption("Obliczeniowe");

  // The components under their "Z" with the node system at the foot; the
  // mode, the distance from the node and the kind of values beside them;
  // the hinges and the turned system under them; the buttons at the right.
  const auto b = Boksy();
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Row{ui::Group(GroupBox1, {ui::Row{ui::Stretch(), &SpeedButtonZamien},
                                                        ui::Item(b[0]).Texts({"x`", "R"}), ui::Item(b[1]).Texts({"y`"}),
                                                        ui::Item(b[2]).Texts({"z`"}), ui::Item(b[3]).Texts({"xx`"}),
                                                        ui::Item(b[4]).Texts({"yy`"}), ui::Item(b[5]).Texts({"zz`"}),
                                                        ui::Row{&CheckBoxUklad, &LabelUklad}.Gap(0)}),
                                  ui::Column{ui::Group(GroupBox2, {&RadioButtonSklad, &RadioButtonPelnaL, &RadioButtonZmienne}),
                                             &CheckBoxOdl, ui::Spin(EditOdl, UpDownOdl, 7),
                                             ui::Group(GroupBox3, {&RadioButtonChar, &RadioButtonObl})}},
                          &CheckBoxPrg, ui::Row{&CheckBoxKat, ui::Spin(EditKat, UpDownKat, 6)}, &LabelEnter},
               OpisPrzyciskowOdczytu({SpeedButtonHelp, SpeedButtonUsun, SpeedButtonAnuluj, ButtonOK})}});

  EdycjaLiczby(w, EditOdl, &LabelEnter, ButtonOK, 2, " m");
  UpDownOdl.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    EditOdl.SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, KrokOdleglosciOdWezla(w_, EditOdl.Text(), b == ui::btNext)) +
                    " m");
  };
  EdycjaLiczby(w, EditKat, &LabelEnter, ButtonOK, 4, "°");
  StrzalkiLiczby(w, UpDownKat, EditKat, 5, -1e300, 4, "°");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, "Ugięcia/Odczyt"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    UsunOdczytyRodzaju(w_, kOdczytUgiecWezla);
    if (okno_.Przerysuj) okno_.Przerysuj();
    SpeedButtonUsun.SetVisible(false);
  };
  SpeedButtonZamien.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* b : Boksy())
      if (b->Visible()) b->SetChecked(!b->Checked());
  };
  CheckBoxUklad.OnClick = [this](ui::Component*) {
    if (!CheckBoxUklad.Checked()) {
      UstawSkladowe();
      return;
    }
    static const char* const napisy[6] = {"x`", "y`", "z`", "xx`", "yy`", "zz`"};
    const auto b = Boksy();
    for (int k = 0; k < 6; ++k) {
      b[k]->SetVisible(true);
      b[k]->SetCaption(napisy[k]);
    }
  };
  CheckBoxOdl.OnClick = [this](ui::Component*) {
    const bool od = CheckBoxOdl.Checked();
    EditOdl.SetVisible(od);
    UpDownOdl.SetVisible(od);
    // Shown again whenever "Od węzła" is unticked, node systems or not.
    CheckBoxUklad.SetVisible(!od);
    LabelUklad.SetVisible(!od);
  };
  for (ui::RadioButton* r : {&RadioButtonPelnaL, &RadioButtonZmienne})
    r->OnClick = [this](ui::Component*) {
      if (SaOdczytyRodzaju(w_, kOdczytUgiecWezla)) SpeedButtonUsun.Click();
    };
  CheckBoxPrg.OnClick = [this](ui::Component*) { PokazKat(); };
  CheckBoxXx.OnClick = [this](ui::Component*) { PokazKat(); };
  CheckBoxYy.OnClick = [this](ui::Component*) { PokazKat(); };
  CheckBoxKat.OnClick = [this](ui::Component*) { PokazKat(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

std::array<ui::CheckBox*, 6> TFormOdczytU::Boksy() const {
  auto* t = const_cast<TFormOdczytU*>(this);
  return {&t->CheckBoxX, &t->CheckBoxY, &t->CheckBoxZ, &t->CheckBoxXx, &t->CheckBoxYy, &t->CheckBoxZz};
}

// The turned system is offered for plates, walls and axisymmetric models
// with the hinge nodes and a rotation about X or Y ticked.
void TFormOdczytU::PokazKat() {
  const TypModeluZadania t = w_.TypModelu();
  const bool plaski = t == OsiowaSymetria || t == Tarcza || t == Plyta;
  const bool obroty = (CheckBoxXx.Visible() && CheckBoxXx.Checked()) || (CheckBoxYy.Visible() && CheckBoxYy.Checked());
  CheckBoxKat.SetVisible(plaski && CheckBoxPrg.Checked() && obroty);
  const bool kat = CheckBoxKat.Visible() && CheckBoxKat.Checked();
  EditKat.SetVisible(kat);
  UpDownKat.SetVisible(kat);
}

void TFormOdczytU::UstawSkladowe() {
  static const char* const napisy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  const auto b = Boksy();
  for (int k = 0; k < 6; ++k) b[k]->SetCaption(napisy[k]);
  std::array<bool, 6> widoczne{true, true, true, true, true, true};
  switch (w_.TypModelu()) {
    case KrataPlaska: widoczne = {true, false, true, false, false, false}; break;
    case Krata3D: widoczne = {true, true, true, false, false, false}; break;
    case BelkaProsta: widoczne = {true, true, false, false, false, true}; break;
    case RamaPlaska: widoczne = {true, false, true, false, true, false}; break;
    case Ruszt:
    case Plyta: widoczne = {false, false, true, true, true, false}; break;
    case OsiowaSymetria:
    case Tarcza: widoczne = {true, true, false, false, false, false}; break;
    default: break;
  }
  if (!w_.Menu.Statyka) {
    SetCaption("Odczyt wartości");
    widoczne[3] = widoczne[4] = widoczne[5] = false;
  }
  for (int k = 0; k < 6; ++k) b[k]->SetVisible(widoczne[k]);
  if (w_.TypModelu() == OsiowaSymetria) CheckBoxX.SetCaption("R");
}

void TFormOdczytU::FormActivate() {
  TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuUgiec;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Ugięcia/Odczyt");
  const bool obwiednia = w_.BiezacyWariant <= 0;
  GroupBox3.SetVisible(w_.Menu.Statyka);
  RadioButtonChar.SetChecked(obwiednia ? w_.Menu.CharakterObw : w_.Menu.CharakterWar);
  RadioButtonObl.SetChecked(obwiednia ? w_.Menu.ObliczenObw : w_.Menu.ObliczenWar);
  UstawSkladowe();
  // The defaults stay in the record even when the dialog is cancelled.
  if (!o.SaSkladowe()) {
    const TypModeluZadania t = w_.TypModelu();
    std::vector<int> pola;
    if (t == KrataPlaska || t == BelkaProsta || t == RamaPlaska || t == OsiowaSymetria || t == Tarcza) pola = {1, 2};
    else if (t == Krata3D || t == Rama3D || t == Powloka) pola = {1, 2, 3};
    else if (t == Ruszt || t == Plyta) pola = {3};
    for (int k : pola) o.Pole(k) = 1;
  }
  const auto b = Boksy();
  for (int k = 0; k < 6; ++k) b[k]->SetChecked(o.Pole(k + 1) != 0);
  const bool uklady = !w_.UkladyWezlow.empty();
  CheckBoxUklad.SetVisible(uklady);
  LabelUklad.SetVisible(uklady);
  CheckBoxUklad.SetChecked(o.Pole(19) != 0);
  RadioButtonPelnaL.SetChecked(o.Pole(14) != 0);
  RadioButtonPelnaL.SetVisible(w_.LiczbaWariantow() > 1);
  CheckBoxOdl.SetVisible(!w_.ElementyPretowe.empty());
  RadioButtonZmienne.SetVisible(obwiednia);
  RadioButtonZmienne.SetChecked(o.Pole(15) != 0);
  if (w_.Menu.WyborObw) RadioButtonZmienne.SetCaption("War.ekstremal.");
  CheckBoxOdl.SetChecked(o.Pole(18) != 0);
  EditOdl.SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, o.Odleglosc) + " m");
  SpeedButtonUsun.SetVisible(SaOdczytyRodzaju(w_, kOdczytUgiecWezla));
  CheckBoxPrg.SetVisible(MaPrzeguby(w_) && !w_.Warstwa.Podloze);
  CheckBoxPrg.SetChecked(o.Pole(16) != 0);
  EditKat.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, o.Kat) + "°");
  CheckBoxKat.SetChecked(o.Kat != 0);
  PokazKat();
  ButtonOK.SetFocus();
}

bool TFormOdczytU::SaWybrane() const {
  for (ui::CheckBox* b : Boksy())
    if (b->Visible() && b->Checked()) return true;
  return false;
}

void TFormOdczytU::ButtonOKClick() {
  TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuUgiec;
  const auto b = Boksy();
  for (int k = 0; k < 6; ++k) o.Pole(k + 1) = b[k]->Visible() && b[k]->Checked();
  o.Pole(19) = CheckBoxUklad.Visible() && CheckBoxUklad.Checked();
  o.Pole(14) = RadioButtonPelnaL.Visible() && RadioButtonPelnaL.Checked();
  o.Pole(15) = RadioButtonZmienne.Visible() && RadioButtonZmienne.Checked();
  o.Pole(18) = CheckBoxOdl.Visible() && CheckBoxOdl.Checked();
  o.Odleglosc = std::max(0.0, TekstNaLiczbe(w_.Liczby, EditOdl.Text()));
  o.Pole(16) = CheckBoxPrg.Visible() && CheckBoxPrg.Checked();
  o.Kat = CheckBoxKat.Visible() && CheckBoxKat.Checked() ? TekstNaLiczbe(w_.Liczby, EditKat.Text()) : 0;
  if (GroupBox3.Visible() && okno_.UstawRodzajWartosci) okno_.UstawRodzajWartosci(RadioButtonChar.Checked());
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- TFormOdczytR

TFormOdczytR::TFormOdczytR(Wyniki& w, OknoOdczytu okno) : Form("TFormOdczytR"), w_(w), okno_(std::move(okno)) {
  SetCaption("Odczyt reakcji");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(330, 280);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetBounds(260, 8, 22, 22);
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Usuwanie starych odczytów");
  SpeedButtonUsun.SetBounds(260, 150, 62, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.SetBounds(260, 190, 62, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  ButtonOK.SetBounds(260, 230, 62, 25);
  GroupBox1.SetCaption(" Współrzędne ");
  GroupBox1.SetBounds(4, 4, 250, 50);
  RadioButtonGlob.SetCaption("Układ globalny");
  RadioButtonGlob.SetBounds(8, 16, 110, 17);
  RadioButtonWez.SetCaption("Układ ściany/węzłowy");
  RadioButtonWez.SetBounds(120, 16, 125, 17);
  RadioButtonWez.SetChecked(true);
  GroupBox2.SetCaption(" Składowe ");
  GroupBox2.SetBounds(4, 60, 120, 170);
  SpeedButtonZmiana.SetCaption("Z");
  SpeedButtonZmiana.SetHint("Zmian ustaleń");
  SpeedButtonZmiana.SetBounds(90, 12, 22, 20);
  static const char* const napisy[6] = {"Reakcja X", "Reakcja Y", "Reakcja Z", "MomUtw.X", "MomUtw.Y", "MomUtw.Z"};
  int y = 36;
  const auto b = Boksy();
  for (int k = 0; k < 6; ++k) {
    b[k]->SetCaption(napisy[k]);
    b[k]->SetBounds(8, y, 105, 17);
    b[k]->SetVisible(false);
    y += 20;
  }
  CheckBoxSklad.SetCaption("Składowe");
  CheckBoxSklad.SetHint("Lista będzie zawierać wszystkie składowe");
  CheckBoxSklad.SetBounds(8, y, 105, 17);
  CheckBoxSklad.SetVisible(false);
  GroupBox3.SetCaption(" Co czytać ");
  GroupBox3.SetBounds(130, 60, 124, 142);
  RadioButtonSklad.SetCaption("Składowe");
  // Each choice under the group's caption.
  RadioButtonSklad.SetBounds(8, 16, 110, 17);
  RadioButtonSklad.SetChecked(true);
  RadioButtonPelny.SetCaption("Pełny odczyt");
  RadioButtonPelny.SetBounds(8, 34, 110, 17);
  RadioButtonSlupy.SetCaption("Momenty góra/dół");
  RadioButtonSlupy.SetBounds(8, 52, 114, 17);
  RadioButtonSlupy.SetVisible(false);
  RadioButtonZm.SetCaption("Składniki obwiedni");
  RadioButtonZm.SetBounds(8, 70, 110, 17);
  RadioButtonLista.SetCaption("Pełna lista");
  RadioButtonLista.SetBounds(8, 88, 110, 17);
  RadioButtonWypad.SetCaption("Wypadkowa z odcinka");
  RadioButtonWypad.SetBounds(8, 106, 114, 17);
  RadioButtonWypad.SetVisible(false);
  RadioButtonSrednie.SetCaption("Średnie ze ścian");
  RadioButtonSrednie.SetBounds(8, 124, 114, 17);
  RadioButtonSrednie.SetVisible(false);
  LabelDod.SetCaption("Dodać");
  // The added length of the wall lines under the components, beside the
  // kind of values.
  LabelDod.SetBounds(8, 236, 34, 17);
  SpeedButtonDod.SetCaption("?");
  SpeedButtonDod.SetBounds(42, 234, 20, 21);
  EditDod.SetText("0,0 m");
  EditDod.SetBounds(64, 234, 50, 21);
  UpDownDod.Min = -100;
  UpDownDod.Max = 100;
  UpDownDod.SetBounds(114, 234, 15, 21);
  PokazDodac(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(8, 258, 120, 13);
  LabelEnter.SetVisible(false);
  GroupBox4.SetBounds(130, 206, 124, 50);
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonChar.SetBounds(8, 8, 110, 17);
  RadioButtonObl.SetCaption("Obliczeniowe");
  RadioButtonObl.SetBounds(8, 28, 110, 17);
  CheckBoxCws.SetCaption("Dodać ciężar słupów i ścian");
  CheckBoxCws.SetBounds(8, 274, 200, 17);

  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, "Reakcje/Profil odczytu"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    // The segment resultants (kind 24) or the wall lines (kind 19, and
    // their file) with their modes, else the reactions.
    if (RadioButtonSrednie.Checked()) static_cast<void>(UsunPlik(w_, w_.Plik("SSC", sizeof(std::int32_t))));  // its message is shown
    UsunOdczytyRodzaju(w_, RadioButtonWypad.Checked()     ? kOdczytWypadkowej
                               : RadioButtonSrednie.Checked() ? kOdczytSredniejSciany
                                                              : kOdczytReakcjiWezla);
    if (okno_.Przerysuj) okno_.Przerysuj();
    SpeedButtonUsun.SetVisible(false);
  };
  SpeedButtonZmiana.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* c : Boksy())
      if (c->Visible()) c->SetChecked(!c->Checked());
    ButtonOK.SetFocus();
  };
  for (ui::CheckBox* c : Boksy()) c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  // The moments at the top and bottom of columns need a fixing moment
  // about X or Y.
  for (ui::CheckBox* c : {&CheckBoxXx, &CheckBoxYy})
    c->OnClick = [this](ui::Component*) {
      DostepMomentowSlupow();
      ButtonOK.SetFocus();
    };
  CheckBoxSklad.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  // The kind of values takes effect on "OK".
  for (ui::RadioButton* r : {&RadioButtonChar, &RadioButtonObl})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  RadioButtonGlob.OnClick = [this](ui::Component*) { UkladClick(false); };
  RadioButtonWez.OnClick = [this](ui::Component*) { UkladClick(true); };
  // "Składowe" and "Pełny odczyt": the fixing moments ticked, the old
  // marks gone; the list of all components only with the full read-out.
  auto tryb = [this](bool momenty) {
    GroupBox1.SetEnabled(true);
    BezScian();
    if (momenty)
      for (ui::CheckBox* c : {&CheckBoxXx, &CheckBoxYy, &CheckBoxZz}) c->SetChecked(true);
    UsunOdczytyRodzaju(w_, kOdczytReakcjiWezla);
    CheckBoxSklad.SetVisible(RadioButtonPelny.Checked());
    GroupBox2.SetCaption(RadioButtonPelny.Checked() ? " Wg " : " Składowe ");
    MomentyJakWKierunkach();
  };
  RadioButtonSklad.OnClick = [tryb](ui::Component*) { tryb(true); };
  RadioButtonPelny.OnClick = [tryb](ui::Component*) { tryb(true); };
  RadioButtonSlupy.OnClick = [tryb](ui::Component*) { tryb(true); };
  RadioButtonZm.OnClick = [tryb](ui::Component*) { tryb(false); };
  RadioButtonWypad.OnClick = [this](ui::Component*) {
    PokazDodac(false);
    ButtonOK.SetFocus();
  };
  RadioButtonSrednie.OnClick = [this](ui::Component*) { SrednieClick(); };
  RadioButtonLista.OnClick = [this](ui::Component*) {
    BezScian();
    GroupBox1.SetEnabled(false);
    UsunOdczytyRodzaju(w_, kOdczytReakcjiWezla);
    CheckBoxSklad.SetVisible(false);
    MomentyJakWKierunkach();
  };
  // The length added to each wall line: digits only, Enter rewrites it
  // with four digits; the arrows step 0,1 m, not below 0.
  SpeedButtonDod.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, "Reakcje/Średnie ze ścian"); };
  EdycjaLiczby(w, EditDod, &LabelEnter, ButtonOK, 4, " m");
  StrzalkiLiczby(w, UpDownDod, EditDod, 0.1, 0, 4, " m");
  CheckBoxCws.OnClick = [this](ui::Component*) { w_.Menu.CiezarSlupow = CheckBoxCws.Checked(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

std::array<ui::CheckBox*, 6> TFormOdczytR::Boksy() const {
  auto* t = const_cast<TFormOdczytR*>(this);
  return {&t->CheckBoxX, &t->CheckBoxY, &t->CheckBoxZ, &t->CheckBoxXx, &t->CheckBoxYy, &t->CheckBoxZz};
}

namespace {

// Whether some support of a wall, plate or shell task has a type that
// `jest` accepts (the task's support types read from .TYP, its supports
// from .POD).
bool PodporaTypu(const Wyniki& w, const std::function<bool(const TTypPodpory&)>& jest) {
  const TypModeluZadania t = w.TypModelu();
  if ((t != Tarcza && t != Plyta && t != Powloka) || !w.Plik("TYP", 1).Istnieje()) return false;
  std::vector<TTypPodpory> typy;
  std::vector<TPodpora> podpory;
  if (!CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy) || !CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), podpory))
    return false;
  for (const TPodpora& p : podpory)
    if (p.Typ >= 1 && p.Typ <= typy.size() && jest(typy[p.Typ - 1])) return true;
  return false;
}

}  // namespace

bool ScianyWsrodPodpor(const Wyniki& w) {
  return PodporaTypu(w, [](const TTypPodpory& t) { return JestSciana(t.Rodzaj) || t.Rodzaj == TRodzajPodpory::PodatnaLiniowa; });
}

bool SlupyWsrodPodpor(const Wyniki& w) {
  return PodporaTypu(w, [](const TTypPodpory& t) {
    return (t.Rodzaj == TRodzajPodpory::Slup || t.Rodzaj == TRodzajPodpory::Sciana) && t.DolnaWysokosc > 0 && t.GornaWysokosc > 0;
  });
}

bool ScianyPodPlyta(const Wyniki& w) {
  if (w.TypModelu() != Plyta || !w.Plik("TYP", 1).Istnieje()) return false;
  std::vector<TTypPodpory> typy;
  if (!CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy)) return false;
  return std::any_of(typy.begin(), typy.end(), [](const TTypPodpory& t) { return t.Rodzaj == TRodzajPodpory::Sciana; });
}

void PokazBoksyReakcji(const Wyniki& w, const std::array<ui::CheckBox*, 6>& b, bool zUkladem) {
  const auto& k = w.PodparteKierunki;
  if (!zUkladem) {
    for (int i = 0; i < 6; ++i) b[i]->SetVisible(k[i] != 0);
    return;
  }
  const TypModeluZadania t = w.TypModelu();
  auto jest = [t](std::initializer_list<TypModeluZadania> typy) {
    return std::find(typy.begin(), typy.end(), t) != typy.end();
  };
  const bool obroty = k[3] || k[4] || k[5];
  b[0]->SetVisible(jest({KrataPlaska, Krata3D, RamaPlaska, Rama3D, Tarcza, Powloka}));
  b[1]->SetVisible(jest({Ruszt, Rama3D, Tarcza, Powloka}));
  b[2]->SetVisible(jest({KrataPlaska, Krata3D, RamaPlaska, Ruszt, Rama3D, Plyta, Powloka}));
  b[3]->SetVisible(obroty && jest({Ruszt, Rama3D, Plyta, Powloka}));
  b[4]->SetVisible(obroty && jest({RamaPlaska, Ruszt, Rama3D, Plyta, Powloka}));
  b[5]->SetVisible(obroty && jest({Rama3D, Powloka}));
}

// The boxes of the model type in the global or the node's own axes.
void UkladBoksowReakcji(const Wyniki& w, const std::array<ui::CheckBox*, 6>& b, bool wezlowy) {
  static const char* const globalne[6] = {"Reakcja X", "Reakcja Y", "Reakcja Z", "MomUtw.X", "MomUtw.Y", "MomUtw.Z"};
  static const char* const wlasne[6] = {"Reakcja x`", "Reakcja y`", "Reakcja z`", "MomUtw.x`", "MomUtw.y`", "MomUtw.z`"};
  const auto& k = w.PodparteKierunki;
  for (int i = 0; i < 6; ++i) b[i]->SetCaption(wezlowy ? wlasne[i] : globalne[i]);
  if (wezlowy) {
    for (int i = 0; i < 6; ++i) b[i]->SetVisible(k[i] != 0);
    return;
  }
  switch (w.TypModelu()) {
    case RamaPlaska: {
      const bool v = k[0] || k[2];
      b[0]->SetVisible(v);
      b[2]->SetVisible(v);
      break;
    }
    case Tarcza: {
      const bool v = k[0] || k[1];
      b[0]->SetVisible(v);
      b[1]->SetVisible(v);
      break;
    }
    case Ruszt:
    case Plyta: {
      const bool v = k[3] || k[4];
      b[3]->SetVisible(v);
      b[4]->SetVisible(v);
      break;
    }
    case Rama3D:
    case Powloka: {
      const bool s = k[0] || k[1] || k[2], m = k[3] || k[4] || k[5];
      for (int i = 0; i < 6; ++i) b[i]->SetVisible(i < 3 ? s : m);
      break;
    }
    default: break;
  }
}

void TFormOdczytR::UkladClick(bool wezlowy) {
  if (!RadioButtonWez.Visible()) return;
  UkladBoksowReakcji(w_, Boksy(), wezlowy);
}

void TFormOdczytR::FormActivate() {
  TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuReakcji;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Reakcje/Profil odczytu");
  const bool obwiednia = w_.BiezacyWariant <= 0;
  RadioButtonChar.SetChecked(obwiednia ? w_.Menu.CharakterObw : w_.Menu.CharakterWar);
  RadioButtonObl.SetChecked(obwiednia ? w_.Menu.ObliczenObw : w_.Menu.ObliczenWar);
  GroupBox4.SetVisible(obwiednia ? !w_.Menu.BezStalych : w_.BiezacyWariant <= w_.LiczbaBazowych());
  const bool wezlowy = !w_.UkladyWezlow.empty() || ScianyWsrodPodpor(w_);
  RadioButtonWez.SetVisible(wezlowy);
  RadioButtonPelny.SetVisible(obwiednia && !w_.Menu.WyborObw);
  RadioButtonPelny.SetChecked(o.Pole(12) == 3);
  // Field 16 is the list of all components of the full read-out, else the
  // moments at the top and bottom of columns.
  CheckBoxSklad.SetChecked(o.Pole(12) == 3 && o.Pole(16));
  RadioButtonSlupy.SetVisible(SlupyWsrodPodpor(w_));
  if (o.Pole(12) != 3 && o.Pole(16) && RadioButtonSlupy.Visible()) RadioButtonSlupy.SetChecked(true);
  RadioButtonLista.SetChecked(o.Pole(14) != 0);
  RadioButtonLista.SetEnabled(w_.LiczbaWariantow() > 1);
  RadioButtonZm.SetVisible(RadioButtonPelny.Visible());
  RadioButtonZm.SetChecked(o.Pole(15) != 0);
  // The resultant over a segment and the averages over wall lines where
  // walls hold the model.
  const bool sciany = ScianyWsrodPodpor(w_);
  RadioButtonWypad.SetVisible(sciany);
  RadioButtonWypad.SetChecked(sciany && o.Pole(25) != 0);
  RadioButtonSrednie.SetVisible(sciany);
  if (sciany && o.Pole(22) != 0) {
    RadioButtonSrednie.SetChecked(true);
    PokazDodac(true);
  }
  EditDod.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, std::max(0.0, o.Odleglosc)) + " m");
  const auto b = Boksy();
  PokazBoksyReakcji(w_, b, wezlowy);
  RadioButtonGlob.SetChecked(true);
  if (o.Pole(19)) RadioButtonWez.SetChecked(true);
  if (o.Pole(12) != 0) {
    for (int i = 0; i < 6; ++i) b[i]->SetChecked(o.Pole(i + 1) != 0);
  } else {
    const auto& s = w_.SkladoweReakcji;
    for (int i = 0; i < 6; ++i)
      b[i]->SetChecked(w_.Menu.PokazReakcje ? i < 3 && s[i] != 0 : i >= 3 && s[i] != 0);
  }
  DostepMomentowSlupow();
  SpeedButtonUsun.SetVisible(SaOdczytyRodzaju(w_, kOdczytReakcjiWezla) || SaOdczytyRodzaju(w_, kOdczytWypadkowej) ||
                             SaOdczytyRodzaju(w_, kOdczytSredniejSciany) || !w_.ScianyOdczytu.empty());
  CheckBoxCws.SetChecked(w_.Menu.CiezarSlupow);
  Uloz();
  ButtonOK.SetFocus();
}

void TFormOdczytR::Uloz() {
  auto dol = [](const ui::Control& c) { return c.Top() + c.Height(); };
  // The kind of values comes right below the components when the weight
  // box is not there.
  const int skladowe = dol(GroupBox2);
  GroupBox4.SetTop(CheckBoxCws.Visible() ? 206 : skladowe + 4);
  const int koniec = CheckBoxCws.Visible() ? dol(CheckBoxCws) : GroupBox4.Visible() ? dol(GroupBox4) : skladowe;
  const int spod = koniec + 4;
  Bevel1.SetBounds(2, 2, 256, spod - 2);
  Bevel2.SetBounds(258, 2, 68, spod - 2);
  ButtonOK.SetTop(spod - 1 - ButtonOK.Height());
  SpeedButtonAnuluj.SetTop(ButtonOK.Top() - 40);
  SpeedButtonUsun.SetTop(ButtonOK.Top() - 80);
  SetHeight(spod + 40);
}

void TFormOdczytR::ButtonOKClick() {
  TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuReakcji;
  if (GroupBox4.Visible() && okno_.UstawRodzajWartosci) okno_.UstawRodzajWartosci(RadioButtonChar.Checked());
  o.Pole(19) = RadioButtonWez.Visible() && RadioButtonWez.Checked();
  const bool pelny = RadioButtonPelny.Visible() && RadioButtonPelny.Checked();
  o.Pole(12) = pelny ? 3 : 2;
  const auto b = Boksy();
  for (int i = 0; i < 6; ++i) o.Pole(i + 1) = b[i]->Visible() && b[i]->Checked();
  o.Pole(14) = RadioButtonLista.Enabled() && RadioButtonLista.Checked();
  o.Pole(15) = RadioButtonZm.Visible() && RadioButtonZm.Checked();
  o.Pole(16) = pelny ? CheckBoxSklad.Checked() : RadioButtonSlupy.Visible() && RadioButtonSlupy.Checked();
  o.Pole(25) = RadioButtonWypad.Visible() && RadioButtonWypad.Checked();
  o.Pole(22) = RadioButtonSrednie.Visible() && RadioButtonSrednie.Checked();
  if (o.Pole(22)) o.Odleglosc = std::max(0.0, TekstNaLiczbe(w_.Liczby, EditDod.Text()));
  SetModalResult(ui::mrOk);
}

// "Średnie ze ścian": the added length shown, the wall's own axes, the
// wall lines of .SSC read with their places, the moment about the line
// ticked and that across it hidden.
void TFormOdczytR::SrednieClick() {
  TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuReakcji;
  PokazDodac(true);
  if (RadioButtonWez.Visible()) {
    RadioButtonWez.SetChecked(true);
    UkladClick(true);
  }
  GroupBox1.SetEnabled(false);
  CzytajScianyOdczytu(w_);
  o.Pole(4) = 1;
  o.Pole(5) = 0;
  if (!w_.ScianyOdczytu.empty()) {
    for (const TMiejsceOdczytu& m : w_.Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == kOdczytSredniejSciany && m.Polozenie > 0) o.Odleglosc = m.Polozenie;
  }
  if (o.Odleglosc > 0) EditDod.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, o.Odleglosc) + " m");
  CheckBoxXx.SetCaption("MomUtw.x`");
  CheckBoxXx.SetChecked(true);
  CheckBoxYy.SetVisible(false);
  SpeedButtonUsun.SetVisible(!w_.ScianyOdczytu.empty());
  if (okno_.Przerysuj) okno_.Przerysuj();
}

void TFormOdczytR::DostepMomentowSlupow() {
  RadioButtonSlupy.SetEnabled(CheckBoxXx.Checked() || CheckBoxYy.Checked());
}

void TFormOdczytR::PokazDodac(bool pokaz) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDod, &SpeedButtonDod, &EditDod, &UpDownDod})
    c->SetVisible(pokaz);
  if (!pokaz) LabelEnter.SetVisible(false);
}

// Back from the averages: the moment about X named in its axis again, that
// about Y offered where the supports restrain it.
void TFormOdczytR::MomentyJakWKierunkach() {
  CheckBoxXx.SetCaption(RadioButtonWez.Visible() && RadioButtonWez.Checked() ? "MomUtw.x`" : "MomUtw.X");
  CheckBoxYy.SetVisible(w_.PodparteKierunki[4] != 0);
}

// Leaving the averages: the added length hidden, the wall lines gone.
void TFormOdczytR::BezScian() {
  PokazDodac(false);
  if (w_.ScianyOdczytu.empty()) return;
  UsunScianyOdczytu(w_);
  if (okno_.Przerysuj) okno_.Przerysuj();
}

namespace {

// A read-out of a 3D frame as its task opens it: activated, so that it
// shows the frame's components.
template <class F>
ui::FormRegistration RejestracjaOdczytuRamy(const char* nazwa) {
  return {"Varnel6", nazwa, [] {
            return ui::MakeSample<Wyniki>([](Wyniki& w) {
              w.NaglowekZadania.TypModelu = TypModeluZadania::Rama3D;
              auto f = std::make_unique<F>(w, OknoOdczytu{});
              f->FormActivate();
              return f;
            });
          }};
}

const ui::FormRegistration kRejestracjaOdczytuUgiec = RejestracjaOdczytuRamy<TFormOdczytU>("TFormOdczytU/rama 3D");
const ui::FormRegistration kRejestracjaOdczytuReakcji = RejestracjaOdczytuRamy<TFormOdczytR>("TFormOdczytR/rama 3D");

}  // namespace

}  // namespace qd6::wyniki
