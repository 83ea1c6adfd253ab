#include "results/okno/wykresy/okno_wykresu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/linie_gruntu.h"
#include "results/linie_wykresu.h"
#include "results/listy/lista.h"
#include "results/listy/okno_listy.h"
#include "results/okno/wymiarowanie/hipoteza_okna.h"
#include "results/okno/wykresy/linie_wplywu.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/listy/otwieracze.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/przebiegi.h"
#include "results/reakcje.h"
#include "common/rekordy_podpor.h"
#include "common/plik_zadania.h"
#include "common/podpis_rysunku.h"
#include "results/widok.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

int MiejscaOknoWykresu(const Wyniki& w) { return w.Liczby.MiejscaDziesietneRysunku; }

int ZaokraglijWykresu(double x) { return static_cast<int>(std::lround(x)); }


bool Obwiednia(const Wyniki& w) { return w.BiezacyWariant < 1; }

// The displacement components offered by model type: caption and number.
std::vector<std::pair<std::string, int>> SkladoweUgiec(const Wyniki& w) {
  const bool statyka = w.Menu.Statyka;
  std::vector<std::pair<std::string, int>> s;
  switch (w.TypModelu()) {
    // Plane trusses and frames lie in X-Z here, straight beams and walls
    // in X-Y: the two translations of the model's plane.
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::RamaPlaska:
      s = {{"- X -", 1}, {"- Z -", 3}};
      break;
    case TypModeluZadania::BelkaProsta:
    case TypModeluZadania::Tarcza:
      s = {{"- X -", 1}, {"- Y -", 2}};
      break;
    case TypModeluZadania::Krata3D:
      s = {{"- X -", 1}, {"- Y -", 2}, {"- Z -", 3}};
      break;
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Plyta:
      s = {{"- Z -", 3}};
      if (statyka) s.insert(s.end(), {{"- Xx -", 4}, {"- Yy -", 5}});
      break;
    case TypModeluZadania::OsiowaSymetria:
      s = {{"- R -", 1}, {"- Y -", 2}};
      break;
    default:
      s = {{"- X -", 1}, {"- Y -", 2}, {"- Z -", 3}};
      if (statyka) s.insert(s.end(), {{"- Xx -", 4}, {"- Yy -", 5}, {"- Zz -", 6}});
      break;
  }
  if (statyka) s.push_back({"Moduł", 7});
  return s;
}

// The reaction components held by a support at a node of the line.
std::vector<std::pair<std::string, int>> SkladoweReakcji(const Wyniki& w) {
  std::vector<TPodpora> pod;
  static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod));  // its message is shown
  const auto& Z = w.Rysunek.ZbiorWyboru;
  const auto& indeksy = w.IndeksyWezlow;
  std::array<bool, 6> trzyma{};
  bool wszystkieScienne = true, jest = false;
  for (const TPodpora& p : pod) {
    // The records name the model's node; the line holds positions.
    const std::size_t m = static_cast<std::size_t>(std::max(0, p.Wezel));
    const std::int32_t n = p.Wezel >= 1 && m < indeksy.size() && indeksy[m] > 0 ? indeksy[m] : p.Wezel;
    if (std::find(Z.begin(), Z.end(), n) == Z.end()) continue;
    jest = true;
    wszystkieScienne = wszystkieScienne && p.Scienna != 0;
    for (std::size_t k = 0; k < 6; ++k) trzyma[k] = trzyma[k] || p.Stopnie[k] != 0;
  }
  const char* napisy[6] = {"- RX -", "- RY -", "- RZ -", "- MuX -", "- MuY -", "- MuZ -"};
  std::vector<std::pair<std::string, int>> s;
  for (int k = 0; k < 6; ++k)
    if (trzyma[static_cast<std::size_t>(k)])
      s.push_back({k == 3 && jest && wszystkieScienne ? "- Mux` -" : napisy[k], k + 1});
  return s;
}

// The components of a diagram of plane elements, by its kind and the model
// type; the principal values only for a variant.
std::vector<std::pair<std::string, int>> SkladowePlaskie(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  const bool wariant = w.BiezacyWariant > 0;
  const bool powloka = t == TypModeluZadania::Powloka;
  std::vector<std::pair<std::string, int>> s;
  switch (w.LinieWykresu.Rodzaj) {
    case RodzajLinii::Momenty:
      s = {{powloka ? "- mx` -" : "- mX -", 1}, {powloka ? "- my` -" : "- mY -", 2}, {"- mS -", 3}};
      if (wariant) s.insert(s.end(), {{"- m1 -", 4}, {"- m2 -", 5}});
      break;
    case RodzajLinii::SilyTarczowe:
      s = {{"- nx` -", 1}, {"- ny` -", 2}, {"- nx`y` -", 3}};
      if (wariant) s.insert(s.end(), {{"- n1 -", 4}, {"- n2 -", 5}});
      break;
    case RodzajLinii::SilyPoprzeczne:
      s = {{"- qX -", 1}, {"- qY -", 2}, {"- tau -", 3}};
      break;
    case RodzajLinii::Naprezenia:
      if (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) {
        const bool os = t == TypModeluZadania::OsiowaSymetria;
        s = {{os ? "- sR -" : "- sX -", 1}, {"- sY -", 2}, {os ? "- sO -" : "- sZ -", 3}, {os ? "- tRY -" : "- tXY -", 4}};
        if (wariant) s.insert(s.end(), {{"- s1 -", 5}, {"- s2 -", 6}, {"- tMax -", 7}});
        s.push_back({"- sRed -", 8});
        if (!os && w.Plaskie.TrybGruntu) s.insert(s.end(), {{" tGruntu -", 9}, {" Poślizg -", 10}});
      } else {
        s = {{powloka ? "- Sx` -" : "- sX -", 1}, {powloka ? "- Sy` -" : "- sY -", 2},
             {powloka ? "- Tx`y` -" : "- tXY -", 3}};
        if (wariant) s.insert(s.end(), {{"- s1 -", 4}, {"- s2 -", 5}, {"- tMax -", 6}});
        // A shell's envelope has a reduced stress only when one component
        // leads it.
        if (!powloka || wariant || BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen) != 0) s.push_back({"- sRed -", 7});
      }
      break;
    case RodzajLinii::Zbrojenie:
      s = {{"- X -", 1}, {"- Y -", 2}};
      break;
    case RodzajLinii::Odksztalcenia:
      s = {{"- e X -", 1}, {"- e Y -", 2}, {"- e Z -", 3}, {"gamma", 4}, {"- e 1 -", 5}, {"- e 2 -", 6}};
      break;
    case RodzajLinii::Odpory: {
      // The one component the subgrade layer ticks.
      const MenuPowierzchni& m = w.Plaskie.Menu;
      s = {{m.StycznyY ? "- Stycz.y` -" : m.StycznyX ? "- Stycz.x` -" : "- Odpór -", 1}};
      break;
    }
    default:
      break;
  }
  return s;
}

bool SkladowaZredukowana(const Wyniki& w, int k) {
  if (w.LinieWykresu.Rodzaj != RodzajLinii::Naprezenia) return false;
  const TypModeluZadania t = w.TypModelu();
  return k == (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza ? 8 : 7);
}

// The caption and the value unit of a diagram of plane elements, the
// component's name left out for overlaid components.
std::pair<std::string, std::string> TytulPlaski(const Wyniki& w, int k, bool zeSkladowa) {
  const TypModeluZadania t = w.TypModelu();
  const bool powloka = t == TypModeluZadania::Powloka;
  auto z = [k](std::initializer_list<const char*> n) {
    return k >= 1 && k <= static_cast<int>(n.size()) ? std::string(n.begin()[k - 1]) : std::string();
  };
  switch (w.LinieWykresu.Rodzaj) {
    case RodzajLinii::Momenty:
      return {"Momenty " + (zeSkladowa ? z({powloka ? "mx`" : "mX", powloka ? "my`" : "mY", "mS", "główny m1", "główny m2"})
                                       : std::string()),
              "[kNm/m]"};
    case RodzajLinii::SilyTarczowe:
      return {"Siły tarczowe " + (zeSkladowa ? z({"nx`", "ny`", "nx`y`", "główne n1", "główne n2"}) : std::string()),
              "[kN/m]"};
    case RodzajLinii::SilyPoprzeczne: {
      if (k == 3) return {"Naprężenia tnące w poprzek grubości", "MPa"};
      const bool plyta = t == TypModeluZadania::Plyta;
      return {"Siły poprzeczne " + (zeSkladowa ? z({plyta ? "qX" : "qx`", plyta ? "qY" : "qy`"}) : std::string()),
              "[kN/m]"};
    }
    case RodzajLinii::Naprezenia: {
      std::string n;
      if (zeSkladowa) {
        if (SkladowaZredukowana(w, k)) {
          static const char* const hipotezy[8] = {"  (de St.Venant)", "  (Coulomb)",  "  (Mohr)",
                                                  "  (Tresci)",       "  (Beltrami)", "  (Huber-von Mises-Hencky)",
                                                  "  (Burzyński)",    "  (Bałandin)"};
          const int h = w.NaglowekZadania.HipotezaWytezenia;
          n = std::string("SigRed") + (h >= 1 && h <= 8 ? hipotezy[h - 1] : "");
        } else if (t == TypModeluZadania::OsiowaSymetria) {
          n = z({"Sig R", "Sig Y", "Sig O", "Tau RY", "Sig1", "Sig2", "TauMax"});
        } else if (t == TypModeluZadania::Tarcza) {
          n = z({"Sig X", "Sig Y", "Sig Z", "Tau XY", "Sig1", "Sig2", "TauMax"});
        } else if (powloka) {
          n = z({"Sig x`", "Sig y`", "Tua x`y`", "Sig1", "Sig2", "TauMax"});
        } else {
          n = z({"Sig X", "Sig Y", "Tau XY", "Sig1", "Sig2", "TauMax"});
        }
      }
      std::string tytul = "Naprężenia " + n;
      if (t == TypModeluZadania::Plyta) tytul += w.Plaskie.Menu.GoraPlyty ? " (na górze płyty)" : " (na dole płyty)";
      if (powloka)
        tytul += w.Plaskie.Menu.Strona == StronaPowloki::Plus    ? " (dla strony dodatniej)"
                 : w.Plaskie.Menu.Strona == StronaPowloki::Minus ? " (dla strony ujemnej)"
                                                                 : " (stan tarczowy)";
      return {tytul, "[MPa]"};
    }
    case RodzajLinii::Zbrojenie: {
      // The unit of the reinforcement shown: the last of the show items
      // that applies.
      const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
      std::string j;
      if (m.MomentyZelb) j = "[kNm/m]";
      if (m.PolaZbrojenia) j = "[mm2/m]";
      if (m.LiczbyWkladek) j = "[szt/m]";
      if (m.RozstawWkladek) j = "[mm]";
      if (m.ProcentZbr) j = "[%]";
      return {k == 1 ? "Zbrojenie X" : "Zbrojenie Y", j};
    }
    case RodzajLinii::Odpory: {
      const MenuPowierzchni& m = w.Plaskie.Menu;
      return {std::string("Odpór podłoża") + (m.StycznyY ? " styczny y`" : m.StycznyX ? " styczny x`" : ""), "[kPa]"};
    }
    default:
      return {"Odkształcenia", ""};
  }
}

int RodzajWplywu(const Wyniki& w) { return w.LinieWykresu.RodzajLiniiWplywu; }

// The forces of a bar-force influence line by model type; a grillage's
// shear, torsion and bending are the second, fourth and sixth forces.
std::vector<std::pair<std::string, int>> SkladowePretow(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  if (t <= TypModeluZadania::Krata3D) return {{"- N -", 1}};
  if (t <= TypModeluZadania::RamaPlaska) return {{"- N -", 1}, {"- T -", 2}, {"- Mg -", 6}};
  if (t == TypModeluZadania::Ruszt) return {{"- T -", 2}, {"- Ms -", 4}, {"- Mg -", 6}};
  return {{"- N -", 1}, {"- Ty -", 2}, {"- Tz -", 3}, {"- Ms -", 4}, {"- My -", 5}, {"- Mz -", 6}};
}

// The subgrade's components: the normal pressure, the tangential ones
// where the subgrade menu offers them.
std::vector<std::pair<std::string, int>> SkladoweOdporu(const Wyniki& w, const TFormWyniki& f) {
  const TypModeluZadania t = w.TypModelu();
  const bool z = t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta || t == TypModeluZadania::Powloka;
  std::vector<std::pair<std::string, int>> s{{"Odpór", z ? 3 : 2}};
  auto widoczna = [&f](const char* n) {
    const ui::MenuItem* m = f.Podloze ? f.Podloze->Odp.Pozycja(n) : nullptr;
    return m && m->Visible();
  };
  if (widoczna("StycznyX")) s.push_back({"Stycz.x`", 1});
  if (widoczna("StycznyY")) s.push_back({"Stycz.y`", 2});
  return s;
}

// The caption of a bar-force influence line.
std::string TytulSilyPreta(const Wyniki& w, int k) {
  static const char* const n[7] = {"", "Siła osiowa N", "Siła poprzeczna T", "Siła poprzeczna T",
                                   "Moment skręcający Ms", "Moment gnący Mg", "Moment gnący Mg"};
  std::string t = k >= 1 && k <= 6 ? n[k] : "";
  if (w.TypModelu() > TypModeluZadania::Ruszt) {
    if (k == 2 || k == 5) t += "y`";
    if (k == 3 || k == 6) t += "z`";
  }
  return t;
}

std::string NazwaSkladowej(const Wyniki& w, int k) {
  const char* n[8] = {"", "liniowe (X)", "liniowe (Y)", "liniowe (Z)", "kątowe (Xx)", "kątowe (Yy)", "kątowe (Zz)",
                      "liniowe (Moduł)"};
  if (k == 1 && w.TypModelu() == TypModeluZadania::OsiowaSymetria) return "liniowe (R)";
  return k >= 1 && k <= 7 ? n[k] : "";
}

}  // namespace

TFormWykres::TFormWykres(Wyniki& w, TFormWyniki& glowne) : Form("TFormWykres"), glowne_(glowne), w_(w) {
  SetColor(KolorTlaOkien());
  constexpr int H = 330;
  LabelSklad.SetCaption("Składowa");
  ComboBoxSklad.SetHint("Wybór składowej wykresu");
  CheckBoxSklad.SetCaption("Dodaj skład.");
  CheckBoxWar.SetCaption("Dodaj wariant");
  LabelWar.SetCaption("Wariant");
  ComboBoxWar.SetHint("Wybór wariantu");
  CheckBoxOpis.SetCaption("Opis linii");
  CheckBoxOpis.SetChecked(true);
  CheckBoxJedn.SetCaption("Jednostkowo");
  CheckBoxJedn.SetVisible(false);
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Lista wartości wykresu");
  SpeedButtonRysuj.SetCaption("[R]ysuj");
  SpeedButtonRysuj.SetHint("Rysowanie wykresu");
  CheckBoxSred.SetCaption("Wart.średnia");
  PanelSred.BevelOuter = ui::bvNone;
  PanelSred.SetVisible(false);
  RadioButtonAryt.SetCaption("Arytmetycznie");
  RadioButtonWaga.SetCaption("Ważona");
  RadioButtonChar.SetCaption("Charakterys.");
  RadioButtonOblicz.SetCaption("Obliczeniowe");
  ButtonOK.SetCaption("Zamknij");
  ButtonOK.SetHint("Zamykanie planszy");
  StatusBar.AddPanel("", 400);
  // The diagram's picture (its drawing's size) beside the tools: the
  // component and the variant with their boxes, the list and drawing
  // buttons, the kind of values, the mean and "Zamknij" at the foot; the
  // status bar under both.
  ui::Describe(*this, {ui::Row{ui::Group(PanelRys, {ui::Fixed(PaintBox, 458, H)}),
                               ui::Group(Panel1, {&LabelSklad, ui::Chars(ComboBoxSklad, 14).Fill(), &CheckBoxSklad,
                                                  &LabelWar, ui::Chars(ComboBoxWar, 14).Fill(), &CheckBoxOpis,
                                                  ui::Row{ui::Fill(SpeedButtonLista), ui::Fill(SpeedButtonRysuj)}.Gap(4),
                                                  &CheckBoxJedn, &CheckBoxWar, &RadioButtonChar, &RadioButtonOblicz,
                                                  &CheckBoxSred,
                                                  ui::Group(PanelSred, {&RadioButtonAryt, &RadioButtonWaga}),
                                                  ui::Stretch(), ui::Fill(ButtonOK)})},
                       ui::Fill(StatusBar)});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  PaintBox.OnPaint = [this](ui::Component*) { RysujWykres(); };
  ComboBoxSklad.OnChange = [this](ui::Component*) { ComboBoxSkladChange(); };
  ComboBoxWar.OnChange = [this](ui::Component*) { ComboBoxWarChange(); };
  CheckBoxOpis.OnClick = [this](ui::Component*) { RysujWykres(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  CheckBoxJedn.OnClick = [this](ui::Component*) { CheckBoxJednClick(); };
  CheckBoxSklad.OnClick = [this](ui::Component*) { CheckBoxSkladClick(); };
  CheckBoxWar.OnClick = [this](ui::Component*) { CheckBoxWarClick(); };
  RadioButtonChar.OnClick = [this](ui::Component*) { RadioButtonRodzajClick(true); };
  RadioButtonOblicz.OnClick = [this](ui::Component*) { RadioButtonRodzajClick(false); };
  CheckBoxSred.OnClick = [this](ui::Component*) { CheckBoxSredClick(); };
  for (ui::RadioButton* r : {&RadioButtonAryt, &RadioButtonWaga})
    r->OnClick = [this](ui::Component*) {
      if (wycisz_ || !CheckBoxSred.Checked()) return;
      UsunSrednie();
      DodajSrednie();
      RysujWykres();
    };
  SpeedButtonRysuj.OnClick = [this](ui::Component*) { SpeedButtonRysujClick(); };
  PaintBox.OnMouseMove = [this](ui::Component*, ui::ShiftState, int x, int y) { PaintBoxMouseMove(x, y); };
  PaintBox.OnMouseUp = [this](ui::Component*, ui::MouseButton, ui::ShiftState, int x, int y) {
    PaintBoxMouseUp(x, y);
  };
}

void TFormWykres::RadioButtonRodzajClick(bool charakterystyczne) {
  if (wycisz_) return;
  // An influence line takes the variants' kind of values.
  const bool obw = Obwiednia(w_) && RodzajWplywu(w_) == 0;
  ui::MenuItem& m = obw ? (charakterystyczne ? glowne_.Warianty->CharakterObw : glowne_.Warianty->ObliczenObw)
                        : (charakterystyczne ? glowne_.Warianty->CharakterWar : glowne_.Warianty->ObliczenWar);
  if (!m.Checked()) m.Click();
  PrzeliczWykres();
  RysujWykres();
  ButtonOK.SetFocus();
}

namespace {

// "- mX -" gives "mX": the first two '-' and every blank go.
std::string SkrocNazweSkladowej(const std::string& s) {
  std::string t;
  int kreski = 0;
  for (char c : s) {
    if (c == ' ') continue;
    if (c == '-' && kreski < 2) {
      ++kreski;
      continue;
    }
    t += c;
  }
  return t;
}

}  // namespace

void TFormWykres::CheckBoxSkladClick() {
  TLinieWykresu& l = w_.LinieWykresu;
  const bool t = CheckBoxSklad.Checked();
  CheckBoxSred.SetChecked(false);
  CheckBoxSred.SetVisible(!t && !l.Reakcje);
  CheckBoxWar.SetVisible(!t && ComboBoxWar.Items().Count() >= 2 && !Obwiednia(w_) && w_.Menu.Statyka &&
                         !CheckBoxJedn.Checked());
  ComboBoxWar.SetEnabled(!t);
  l.OpisyLiniiWykresu.clear();
  if (t) {
    l.OpisyLiniiWykresu.push_back(SkrocNazweSkladowej(ComboBoxSklad.Text()));
  } else {
    PrzeliczWykres();
  }
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::CheckBoxWarClick() {
  TLinieWykresu& l = w_.LinieWykresu;
  const bool t = CheckBoxWar.Checked();
  CheckBoxSred.SetChecked(false);
  CheckBoxSred.SetVisible(!t && !l.Reakcje);
  CheckBoxJedn.SetVisible(!t && l.Reakcje);
  CheckBoxSklad.SetVisible(!t && ComboBoxSklad.Items().Count() >= 2);
  ComboBoxSklad.SetEnabled(!t);
  l.OpisyLiniiWykresu.clear();
  if (t) {
    l.OpisyLiniiWykresu.push_back(std::to_string(ComboBoxWar.ItemIndex() + 1));
  } else {
    PrzeliczWykres();
  }
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::CheckBoxJednClick() {
  // Per metre the variant list goes: the lines are those of the choice made.
  const bool j = CheckBoxJedn.Checked();
  ComboBoxWar.SetVisible(!j);
  LabelWar.SetVisible(!j);
  CheckBoxWar.SetVisible(!j && !Obwiednia(w_) && w_.Menu.Statyka && ComboBoxWar.Items().Count() >= 2);
  PrzeliczWykres();
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::PrzeliczNaMetr() {
  TLinieWykresu& l = w_.LinieWykresu;
  std::vector<TPunktWykresu>& P = l.PunktyWykresu;
  std::size_t p0 = 0;
  for (const std::int32_t liczba : l.LiczbyPunktowWykresu) {
    const std::size_t n = static_cast<std::size_t>(std::max(0, liczba));
    if (p0 + n > P.size()) break;
    // A point's share: half the distance to each neighbour on the line.
    std::vector<double> udzial(n, 0);
    for (std::size_t k = 0; k < n; ++k) {
      if (k > 0) udzial[k] += (P[p0 + k].Stacja - P[p0 + k - 1].Stacja) / 2;
      if (k + 1 < n) udzial[k] += (P[p0 + k + 1].Stacja - P[p0 + k].Stacja) / 2;
    }
    for (std::size_t k = 0; k < n; ++k)
      if (udzial[k] > 0) P[p0 + k].Wartosc /= udzial[k];
    p0 += n;
  }
  // The mean reaction per metre: a line of two points over the whole line
  // (two for the envelope's pair).
  const double koniec = P.empty() ? 0 : P.back().Stacja;
  const bool para = l.LiczbyPunktowWykresu.size() == 2 && Obwiednia(w_);
  for (double srednia : para ? std::vector<double>{l.SredniaReakcjiLinii, l.SredniaReakcjiMinimum}
                             : std::vector<double>{l.SredniaReakcjiLinii}) {
    P.push_back({0, srednia, 0});
    P.push_back({koniec, srednia, 0});
    l.LiczbyPunktowWykresu.push_back(2);
  }
}

void TFormWykres::DodajSrednie() {
  TLinieWykresu& l = w_.LinieWykresu;
  std::vector<TPunktWykresu>& P = l.PunktyWykresu;
  const std::vector<double>& sz = l.SzerokosciElementowWykresu;
  // Without widths every item weighs the same.
  if (sz.empty() && !RadioButtonAryt.Checked()) {
    wycisz_ = true;
    RadioButtonAryt.SetChecked(true);
    wycisz_ = false;
  }
  double srednia = 0;
  for (double x : sz) srednia += x;
  if (!sz.empty()) srednia /= static_cast<double>(sz.size());
  const bool wazona = RadioButtonWaga.Checked() && srednia > 0;
  const std::size_t linie = l.LiczbyPunktowWykresu.size();
  const double koniec = P.empty() ? 0 : P.back().Stacja;
  std::size_t p0 = 0;
  for (std::size_t i = 0; i < linie; ++i) {
    const std::size_t n = static_cast<std::size_t>(std::max(0, l.LiczbyPunktowWykresu[i]));
    if (n == 0 || p0 + n > P.size()) break;
    double suma = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const double d = wazona && k < sz.size() ? sz[k] / srednia : 1.0;
      suma += d * P[p0 + k].Wartosc;
    }
    const double v = suma / static_cast<double>(n);
    P.push_back({0, v, 0});
    P.push_back({koniec, v, 0});
    l.LiczbyPunktowWykresu.push_back(2);
    p0 += n;
  }
}

void TFormWykres::UsunSrednie() {
  TLinieWykresu& l = w_.LinieWykresu;
  const bool razem = Obwiednia(w_) && ComboBoxWar.ItemIndex() == 2;
  for (int i = 0; i < (razem ? 2 : 1); ++i) {
    if (l.LiczbyPunktowWykresu.empty() || l.LiczbyPunktowWykresu.back() != 2 || l.PunktyWykresu.size() < 2) break;
    l.LiczbyPunktowWykresu.pop_back();
    l.PunktyWykresu.resize(l.PunktyWykresu.size() - 2);
  }
}

void TFormWykres::CheckBoxSredClick() {
  if (wycisz_) return;
  const Wyniki& w = w_;
  const bool t = CheckBoxSred.Checked();
  const bool zbrojenie = w.LinieWykresu.Rodzaj == RodzajLinii::Zbrojenie;
  // A reinforcement diagram's box is "Zadane": the lines are read again
  // with or without the provided steel.
  if (zbrojenie)
    PrzeliczWykres();
  else if (t)
    DodajSrednie();
  else
    UsunSrednie();
  PanelSred.SetVisible(t && SrednieWazone());
  // Overlays and means do not go together.
  CheckBoxSklad.SetVisible(!t && !zbrojenie && ComboBoxSklad.Items().Count() >= 2 && w.BiezacyWariant > 0 &&
                           NakladanieSkladowych());
  CheckBoxWar.SetVisible(!t && !zbrojenie && ComboBoxWar.Items().Count() >= 2 && w.BiezacyWariant > 0 &&
                         w.Menu.Statyka);
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::SpeedButtonListaClick() {
  Wyniki& w = w_;
  const TLinieWykresu& l = w.LinieWykresu;
  const std::vector<TPunktWykresu>& P = l.PunktyWykresu;
  const int miejsca = w.NaglowekZadania.MiejscaListy;
  // The envelope, or a line with its mean: the first line, and the second
  // in a box of its own when there are two; otherwise every line one after
  // another in one box.
  // A reinforcement diagram: the bottom line turned in sign, the top line
  // (turned too for design moments) as the second list.
  const bool zbrojenie = l.Rodzaj == RodzajLinii::Zbrojenie;
  const bool pierwsza =
      (zbrojenie || Obwiednia(w) || CheckBoxSred.Checked()) && !l.LiczbyPunktowWykresu.empty();
  const bool dwie = pierwsza && (zbrojenie ? l.LiczbyPunktowWykresu.size() >= 2 : l.LiczbyPunktowWykresu.size() == 2);
  const std::size_t n1 = pierwsza ? static_cast<std::size_t>(std::max(0, l.LiczbyPunktowWykresu[0])) : P.size();
  const std::size_t n2 = dwie ? n1 + static_cast<std::size_t>(std::max(0, l.LiczbyPunktowWykresu[1])) : n1;
  const double z1 = zbrojenie ? -1 : 1, z2 = zbrojenie && w.ZelbetPlyt.Menu.MomentyZelb ? -1 : 1;
  std::vector<std::array<std::string, 2>> a, b;
  for (std::size_t k = 0; k < std::min(P.size(), n2); ++k)
    (k < n1 ? a : b).push_back({FormatujLiczbe(w.Liczby, miejsca, P[k].Stacja),
                                FormatujLiczbe(w.Liczby, miejsca, (k < n1 ? z1 : z2) * P[k].Wartosc)});
  const std::string tytul = Caption();
  const std::string j1 = JednostkaOdleglosci, j2 = JednostkaWartosci;
  TFormListy f(w, [&](TLista& t) {
    t.Tytul = tytul;
    t.Naglowki.fill("");
    t.Naglowki[0] = " " + j1;
    t.Naglowki[1] = " " + j2;
    t.LiczbaKolumn = 2;
    // Each column as wide as its widest cell and a blank, or its heading.
    t.Szerokosci.fill(0);
    for (std::size_t c = 0; c < 2; ++c) {
      int s = static_cast<int>(LiczbaZnakow(t.Naglowki[c]));
      for (const auto* v : {&a, &b})
        for (const auto& r : *v) s = std::max(s, static_cast<int>(LiczbaZnakow(r[c])) + 1);
      t.Szerokosci[c] = s;
    }
    auto linie = [&t](const std::vector<std::array<std::string, 2>>& v, std::vector<std::string>& out) {
      out.clear();
      for (const auto& r : v) {
        std::string s;
        for (int c = 0; c < 2; ++c) {
          const std::string& x = r[static_cast<std::size_t>(c)];
          s += std::string(static_cast<std::size_t>(std::max<int>(0, t.Szerokosci[static_cast<std::size_t>(c)] -
                                                                         static_cast<int>(LiczbaZnakow(x)))),
                           ' ') +
               x;
        }
        out.push_back(s);
      }
    };
    linie(a, t.Max);
    linie(b, t.Min);
    t.DwieListy = dwie;
  });
  f.ShowModal();
  ButtonOK.SetFocus();
}

void TFormWykres::FormActivate() {
  Wyniki& w = w_;
  TLinieWykresu& l = w.LinieWykresu;
  // The lists are filled anew on every activation, once each.
  ComboBoxSklad.Items().Clear();
  skladowe_.clear();
  const bool plaska = l.Plaska();
  const int wplyw = RodzajWplywu(w);
  std::vector<std::pair<std::string, int>> lista = wplyw == 2 ? SkladowePretow(w)
                                                   : wplyw == 8 ? SkladoweOdporu(w, glowne_)
                                                   : plaska || l.OdporyWezlow() ? SkladowePlaskie(w)
                                                   : l.Reakcje ? SkladoweReakcji(w)
                                                               : SkladoweUgiec(w);
  // An influence line of displacements has no length of the translation
  // (but in axisymmetric models).
  if (wplyw == 1 && w.TypModelu() != TypModeluZadania::OsiowaSymetria)
    lista.erase(std::remove_if(lista.begin(), lista.end(), [](const auto& p) { return p.second == 7; }), lista.end());
  for (const auto& [napis, k] : lista) {
    ComboBoxSklad.Items().Add(napis);
    skladowe_.push_back(k);
  }
  const auto it = std::find(skladowe_.begin(), skladowe_.end(), static_cast<int>(l.SkladowaWykresu));
  // A list of plane-element results without the component opens on its
  // first item.
  ComboBoxSklad.SetItemIndex(it != skladowe_.end() ? static_cast<int>(it - skladowe_.begin())
                             : plaska && !skladowe_.empty() ? 0
                                                            : -1);
  // Reactions may be shown per metre of the line.
  CheckBoxJedn.SetVisible(l.Reakcje);
  ComboBoxWar.Items().Clear();
  if (!w.Menu.Statyka) {
    // One item per natural frequency of the task.
    for (int i = 1; i <= w.NaglowekZadania.LiczbaCzestosci; ++i) ComboBoxWar.Items().Add("Częstość " + std::to_string(i));
    ComboBoxWar.SetItemIndex(w.BiezacyWariant - 1);
  } else if (Obwiednia(w)) {
    LabelWar.SetCaption("Obwiednia");
    for (const char* s : {"Max", "Min", "Razem"}) ComboBoxWar.Items().Add(s);
    ComboBoxWar.SetItemIndex(w.Menu.MaxObw ? 0 : w.Menu.MinObw ? 1 : 2);
  } else {
    LabelWar.SetCaption("Wariant");
    const int b = w.LiczbaBazowych();
    for (int n = 1; n <= w.LiczbaWariantow(); ++n) {
      const std::string nazwa =
          n - 1 < static_cast<int>(w.NazwyWariantow.size()) ? w.NazwyWariantow[static_cast<std::size_t>(n - 1)] : "";
      ComboBoxWar.Items().Add(n > b ? std::to_string(n) + "/" + std::to_string(n - b) + "." + nazwa
                                    : std::to_string(n) + "." + nazwa);
    }
    ComboBoxWar.SetItemIndex(w.BiezacyWariant - 1);
  }
  wycisz_ = true;
  if (!RadioButtonWaga.Checked()) RadioButtonAryt.SetChecked(true);
  const bool charakter = Obwiednia(w) && wplyw == 0 ? w.Menu.CharakterObw : w.Menu.CharakterWar;
  RadioButtonChar.SetChecked(charakter);
  RadioButtonOblicz.SetChecked(!charakter);
  wycisz_ = false;
  // Overlays of variants and of components: for a variant in statics.
  const bool wariant = !Obwiednia(w) && w.Menu.Statyka;
  // Reinforcement belongs to no variant: no variant list and no overlays;
  // a mean is not offered for its steps.
  const bool zbrojenie = l.Rodzaj == RodzajLinii::Zbrojenie;
  LabelWar.SetVisible(!zbrojenie);
  ComboBoxWar.SetVisible(!zbrojenie);
  // The mean of a line: not of reactions (they have "Jednostkowo"); in a
  // reinforcement diagram the box adds the provided steel and is offered
  // where the line has some.
  CheckBoxSred.SetCaption(zbrojenie ? "Zadane" : "Wart.średnia");
  if (zbrojenie) {
    UstawZadane();
    if (CheckBoxSred.Visible() && CheckBoxSred.Checked()) PrzeliczWykres();
  } else {
    CheckBoxSred.SetVisible(!l.Reakcje);
  }
  if (l.Reakcje && CheckBoxSred.Checked()) CheckBoxSred.SetChecked(false);
  const bool srednie = CheckBoxSred.Checked() && !zbrojenie;
  CheckBoxWar.SetVisible(wariant && !zbrojenie && ComboBoxWar.Items().Count() >= 2 && !CheckBoxJedn.Checked() &&
                         !srednie);
  CheckBoxSklad.SetVisible(wariant && !zbrojenie && ComboBoxSklad.Items().Count() >= 2 && !srednie &&
                           NakladanieSkladowych());
  PanelSred.SetVisible(srednie && SrednieWazone());
  // An influence line runs over the moving cases, the soil's lines belong
  // to the variant the soil layer shows: no variant to choose, no
  // overlays, means or reactions per metre.
  if (wplyw > 0 || l.Gruntu()) {
    // The soil layer's values are those it computed for its own kind of
    // values; one quantity each.
    if (l.Gruntu())
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelSklad, &ComboBoxSklad, &RadioButtonChar,
                                                                &RadioButtonOblicz})
        c->SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelWar, &ComboBoxWar, &CheckBoxWar, &CheckBoxSklad,
                                                              &CheckBoxSred, &PanelSred, &CheckBoxJedn})
      c->SetVisible(false);
  }
  RysujWykres();
  ButtonOK.SetFocus();
}

bool TFormWykres::SrednieWazone() const {
  const RodzajLinii r = w_.LinieWykresu.Rodzaj;
  return r == RodzajLinii::Momenty || r == RodzajLinii::SilyTarczowe || r == RodzajLinii::SilyPoprzeczne ||
         r == RodzajLinii::Naprezenia;
}

bool TFormWykres::NakladanieSkladowych() const {
  // Transverse forces overlay their two forces, not the shear stress.
  return w_.LinieWykresu.Rodzaj != RodzajLinii::SilyPoprzeczne || w_.LinieWykresu.SkladowaWykresu < 3;
}

void TFormWykres::ComboBoxSkladChange() {
  const int i = ComboBoxSklad.ItemIndex();
  if (i >= 0 && i < static_cast<int>(skladowe_.size())) {
    const int k = skladowe_[static_cast<std::size_t>(i)];
    // The reduced stress needs a hypothesis; without one the component
    // stays as it was.
    if (SkladowaZredukowana(w_, k) && !WybierzHipoteze(w_, glowne_)) {
      const auto it = std::find(skladowe_.begin(), skladowe_.end(), static_cast<int>(w_.LinieWykresu.SkladowaWykresu));
      if (it != skladowe_.end()) ComboBoxSklad.SetItemIndex(static_cast<int>(it - skladowe_.begin()));
      ButtonOK.SetFocus();
      return;
    }
    w_.LinieWykresu.SkladowaWykresu = static_cast<std::uint8_t>(k);
  }
  if (w_.LinieWykresu.Rodzaj == RodzajLinii::SilyPoprzeczne)
    CheckBoxSklad.SetVisible(w_.BiezacyWariant >= 1 && NakladanieSkladowych() && !CheckBoxSred.Checked());
  if (CheckBoxSklad.Checked()) w_.LinieWykresu.OpisyLiniiWykresu.push_back(SkrocNazweSkladowej(ComboBoxSklad.Text()));
  PrzeliczWykres();
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::ComboBoxWarChange() {
  if (CheckBoxWar.Checked()) w_.LinieWykresu.OpisyLiniiWykresu.push_back(std::to_string(ComboBoxWar.ItemIndex() + 1));
  PrzeliczWykres();
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::UstawZadane() {
  const bool jest = ZbrojenieZadaneNaLinii(w_);
  CheckBoxSred.SetVisible(jest);
  if (!jest && CheckBoxSred.Checked()) {
    wycisz_ = true;
    CheckBoxSred.SetChecked(false);
    wycisz_ = false;
  }
}

void TFormWykres::PrzeliczWykres() {
  TLinieWykresu& l = w_.LinieWykresu;
  const std::int32_t m = static_cast<std::int32_t>(w_.Rysunek.ZbiorWyboru.size());
  if (RodzajWplywu(w_) > 0) {
    PoliczLinieWplywu(w_);
    return;
  }
  // The profile makes its store anew.
  if (l.Rodzaj == RodzajLinii::ProfilGruntu) {
    ProfilNaprezenWGruncie(w_, w_.Grunt.Obciazenia);
    return;
  }
  if (l.Rodzaj == RodzajLinii::Zbrojenie) {
    // The steps of the required steel, and the provided steel of the line's
    // elements when "Zadane" is offered and ticked.
    UstawZadane();
    CzytajLinieZbrojenia(w_, CheckBoxSred.Visible() && CheckBoxSred.Checked());
    return;
  }
  // An overlay adds its line to those shown.
  if (!CheckBoxSklad.Checked() && !CheckBoxWar.Checked()) {
    l.PunktyWykresu.clear();
    l.LiczbyPunktowWykresu.clear();
  }
  const int i = ComboBoxWar.ItemIndex();
  auto czytaj = [this](std::int32_t a) { return CzytajLinieWykresu(w_, a); };
  if (Obwiednia(w_) && w_.Menu.Statyka && l.Rodzaj != RodzajLinii::Odksztalcenia) {
    const std::int32_t a = i == 0 ? LiniaMaksimum : i == 1 ? LiniaMinimum : LiniaPara;
    l.DodajLinie(m, a == LiniaPara);
    czytaj(a);
  } else {
    l.DodajLinie(m, false);
    czytaj(i >= 0 ? i + 1 : w_.BiezacyWariant);
  }
  if (l.Reakcje && CheckBoxJedn.Checked()) PrzeliczNaMetr();
  if (!l.Reakcje && CheckBoxSred.Checked()) DodajSrednie();
}

void TFormWykres::OpiszWykres() {
  const Wyniki& w = w_;
  const int k = w.LinieWykresu.SkladowaWykresu;
  JednostkaOdleglosci = "[m]";
  const int wplyw = RodzajWplywu(w);
  // Influence lines of displacements, bar forces, plate moments and
  // reactions say so in the caption.
  const std::string dopisek = wplyw == 1 || wplyw == 2 || wplyw == 3 || wplyw == 7 ? " (Linia wpływu)" : "";
  const RodzajLinii rodzaj = w.LinieWykresu.Rodzaj;
  if (rodzaj == RodzajLinii::NaprezeniaGruntu) {
    const bool osiadanie = !w.Grunt.Naprezenia;
    SetCaption(std::string(osiadanie ? "Osiadanie podłoża" : "Narężenia w podłożu") + " - głębokość= " +
               FormatujWartosc(w.Liczby, 0, 4, 4, w.NaglowekZadania.GlebokoscGruntu) + " m");
    JednostkaWartosci = osiadanie ? "[mm]" : "[kPa]";
  } else if (rodzaj == RodzajLinii::ProfilGruntu) {
    // The axes change roles: the stress runs across, the depth down.
    SetCaption("Naprężenia w gruncie - pierwotne*" + FormatujWartosc(w.Liczby, 0, 4, 4, w.LinieWykresu.StosunekNaprezen));
    JednostkaOdleglosci = "[kPa]";
    JednostkaWartosci = "[m]";
  } else if (wplyw == 8) {
    SetCaption("Odpór podłoża");
    JednostkaWartosci = "[kPa]";
  } else if (wplyw == 2) {
    SetCaption(TytulSilyPreta(w, k) + dopisek);
    JednostkaOdleglosci.clear();
    JednostkaWartosci = k > 3 ? "[kNm]" : "[kN]";
  } else if (w.LinieWykresu.Plaska() || w.LinieWykresu.OdporyWezlow()) {
    const bool zeSkladowa = w.LinieWykresu.OpisyLiniiWykresu.empty() || CheckBoxWar.Checked();
    auto [tytul, jednostka] = TytulPlaski(w, k, zeSkladowa);
    SetCaption(tytul + dopisek);
    JednostkaWartosci = jednostka;
  } else if (w.LinieWykresu.Reakcje) {
    const char* n[7] = {"Reakcje",     "Reakcje RX",  "Reakcje RY", "Reakcje RZ",
                        "Mom.utw.MuX", "Mom.utw.MuY", "Mom.utw.MuZ"};
    const bool nakladane = !w.LinieWykresu.OpisyLiniiWykresu.empty() && !CheckBoxWar.Checked();
    SetCaption(n[!nakladane && k >= 1 && k <= 6 ? k : 0] + dopisek);
    JednostkaWartosci = CheckBoxJedn.Checked() ? (k > 3 ? "[kNm/m]" : "[kN/m]") : (k > 3 ? "[kNm]" : "[kN]");
  } else {
    std::string tytul = w.Menu.Statyka ? "Przem." : "Wektor-";
    // Overlaid components keep the plain title.
    if (w.LinieWykresu.OpisyLiniiWykresu.empty() || CheckBoxWar.Checked()) tytul += NazwaSkladowej(w, k);
    SetCaption(tytul + dopisek);
    JednostkaWartosci = !w.Menu.Statyka ? "" : (k >= 4 && k <= 6) ? "[°]" : "[mm]";
  }
  std::string s;
  const int i = ComboBoxWar.ItemIndex();
  if (w.LinieWykresu.Gruntu()) {
    // The soil layer shows one variant, no envelope.
    s = w.Menu.CharakterWar ? "Wartości charakterystyczne" : "Wartości obliczeniowe";
  } else if (wplyw > 0) {
    s = w.Menu.CharakterWar ? "Wartości charakterystyczne" : "Wartości obliczeniowe";
  } else if (Obwiednia(w)) {
    const UstawieniaWynikow& m = w.Menu;
    s = m.AutomatEN    ? " Obwiednia wg Automatu EN"
        : m.WyborKombEN ? " Obwiednia z kombinacji EN"
        : m.WyborObw    ? " Obwiednia przez wybór z wartości stałych"
                        : " Obwiednia przez sumowanie wartości cząstkowych";
    s += i == 0 ? " (Maksimum" : i == 1 ? " (Minimum" : " (Razem";
    s += m.CharakterObw ? " - Wartości charakterystyczne)" : " - Wartości obliczeniowe)";
  } else if (!w.Menu.Statyka) {
    s = "Częstość nr: " + std::to_string(i >= 0 ? i + 1 : w.BiezacyWariant);
  } else if (i >= 0) {
    const std::size_t v = static_cast<std::size_t>(i);
    const std::string nazwa = v < w.NazwyWariantow.size() ? w.NazwyWariantow[v] : "";
    s = CheckBoxWar.Checked() ? " Różne warianty - "
                              : " Wariant nr: " + std::to_string(i + 1) + " (" + nazwa + ") - ";
    if (i + 1 > w.LiczbaBazowych())
      s = "Wariant dodany";
    else
      s += w.Menu.CharakterWar ? "Wartości charakterystyczne" : "Wartości obliczeniowe";
  }
  if (PanelSred.Visible()) s += RadioButtonAryt.Checked() ? " - Średnia arytmetyczna" : " - Średnia ważona";
  if (!StatusBar.Panels.empty()) StatusBar.Panels[0].Text = s;
}

void TFormWykres::PokazWykres(ui::Canvas& c, int W, int H, bool opisz) {
  if (opisz) OpiszWykres();
  const TLinieWykresu& l = w_.LinieWykresu;
  const std::vector<TPunktWykresu>& P = l.PunktyWykresu;
  // The geometry of the target: on paper margins of 10 mm, arrows and line
  // widths by the print scale; the picture from its offsets on the page.
  const bool ekran = cel_ == CelWykresu::Ekran, druk = cel_ == CelWykresu::Drukarka;
  const int L0 = lewy_, T0 = gora_;
  const double s = druk ? k_ / 4 : 1;
  const int Gora = druk ? ZaokraglijWykresu(10 * k_) : 30;
  const int DolWartosci = druk ? ZaokraglijWykresu(10 * k_) : 35;
  const int DolOdleglosci = druk ? ZaokraglijWykresu(10 * k_) : 30;
  const int gruboscOsi = druk ? gruboscLinii_ : 1;
  double smax = -1e20, vmin = 1e20, vmax = -1e20;
  for (const TPunktWykresu& p : P) {
    smax = std::max(smax, p.Stacja);
    vmin = std::min(vmin, p.Wartosc);
    vmax = std::max(vmax, p.Wartosc);
  }
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clBlack;
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ekran ? ui::clAqua : ui::clWhite;
  c.Rectangle(L0, T0, L0 + W, T0 + H);
  c.Font.Size = ekran ? 8 : RozmiarCzcionkiWydruku(w_.Rysunek.CzcionkaRysunku);
  c.Font.Style = 0;
  c.Font.Color = ui::clBlack;
  if (P.empty()) return;
  if (vmax - vmin < 1e-6) {
    // A constant diagram: one message in the middle.
    c.Font.Size = 10;
    c.Font.Style = ui::fsBold;
    const std::string t =
        std::fabs(vmax) < 1e-6 ? "Wartości zerowe" : "Wartość stała= " + FormatujWartosc(w_.Liczby, 0, 4, 4, vmax);
    c.TextOut(L0 + (W - c.TextWidth(t)) / 2, T0 + (H - c.TextHeight(t)) / 2, t);
    return;
  }
  c.Pen.Width = gruboscOsi;
  // The value axis.
  const PodzialOsi o = PodzialOsiWartosci(vmin, vmax);
  const double S = static_cast<double>(H - Gora - DolWartosci) / (o.Przedzialy * o.Krok);
  std::vector<std::string> etykiety;
  int szer = c.TextWidth(JednostkaWartosci) + 3;
  // Reinforcement: the bottom steel runs below the axis, every tick is
  // labelled by its magnitude.
  const bool zbrojenie = l.Rodzaj == RodzajLinii::Zbrojenie;
  for (int j = 0; j <= o.Przedzialy; ++j) {
    const double u = o.Poczatek + j * o.Krok;
    std::string t = FormatujLiczbe(w_.Liczby, MiejscaOknoWykresu(w_), zbrojenie ? std::fabs(u) : u);
    if (t.size() > 20) t.resize(20);
    szer = std::max(szer, c.TextWidth(t));
    etykiety.push_back(t);
  }
  const int X = L0 + szer + 5;
  const int dol = T0 + H - DolWartosci;
  c.MoveTo(X, dol + 5);
  c.LineTo(X, T0 + ZaokraglijWykresu(5 * s));
  c.LineTo(X - ZaokraglijWykresu(2 * s), T0 + ZaokraglijWykresu(15 * s));
  c.LineTo(X + ZaokraglijWykresu(2 * s), T0 + ZaokraglijWykresu(15 * s));
  c.LineTo(X, T0 + ZaokraglijWykresu(5 * s));
  c.Brush.Style = ui::bsClear;
  c.TextOut(X - 5 - c.TextWidth(JednostkaWartosci), T0 + 5, JednostkaWartosci);
  int zero = dol;
  for (int j = 0; j <= o.Przedzialy; ++j) {
    const int y = dol - ZaokraglijWykresu(j * o.Krok * S);
    c.Pen.Style = ui::psSolid;
    c.Pen.Width = gruboscOsi;
    c.MoveTo(X - 3, y);
    c.LineTo(X + 3, y);
    const std::string& t = etykiety[static_cast<std::size_t>(j)];
    c.TextOut(X - 5 - c.TextWidth(t), y - c.TextHeight(t) / 2, t);
    if (t == "0") zero = y;
    c.Pen.Style = ui::psDot;
    c.Pen.Width = 1;
    c.MoveTo(X - 3, y);
    c.LineTo(L0 + W - ZaokraglijWykresu(10 * s), y);
  }
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = gruboscOsi;
  const int baza = dol - std::abs(ZaokraglijWykresu((o.Poczatek - vmin) * S));
  // The distance axis along the zero row.
  const double Sx = smax > 0 ? (druk ? (W - X + 10 * k_) : (W - X - 30)) / smax : 0;
  c.MoveTo(X, zero);
  c.LineTo(L0 + W - 10, zero);
  c.LineTo(L0 + W - 10 - ZaokraglijWykresu(10 * s), zero + ZaokraglijWykresu(2 * s));
  c.LineTo(L0 + W - 10 - ZaokraglijWykresu(10 * s), zero - ZaokraglijWykresu(2 * s));
  c.LineTo(L0 + W - 10, zero);
  const double krok = KrokOsiOdleglosci(smax);
  if (krok > 0) {
    const int n = ZaokraglijWykresu(smax / krok);
    for (int j = 1; j <= n; ++j) {
      const int x = X + ZaokraglijWykresu(j * krok * Sx);
      if (x >= L0 + W - 20) break;
      // The stations of an influence line count the load's positions from
      // 0, its labels from 1.
      std::string t = FormatujLiczbe(w_.Liczby, MiejscaOknoWykresu(w_), j * krok + (RodzajWplywu(w_) > 0 ? 1 : 0));
      if (j == n) t += JednostkaOdleglosci;
      c.Pen.Style = ui::psDot;
      c.Pen.Width = 1;
      c.MoveTo(x, T0 + Gora - 5);
      c.LineTo(x, T0 + H - DolOdleglosci + 10);
      c.Pen.Style = ui::psSolid;
      c.Pen.Width = gruboscOsi;
      c.MoveTo(x, zero - 3);
      c.LineTo(x, zero + 3);
      const int y = zero - T0 < H / 2 ? zero + ZaokraglijWykresu(3 * s) : zero - ZaokraglijWykresu(17 * s);
      c.TextOut(x - c.TextWidth(t) / 2, y, t);
    }
  }
  // The lines, store order; a line of two points (a mean) in red.
  std::size_t p0 = 0;
  for (std::size_t i = 0; i < l.LiczbyPunktowWykresu.size(); ++i) {
    const std::size_t n = static_cast<std::size_t>(std::max(0, l.LiczbyPunktowWykresu[i]));
    if (p0 + n > P.size()) break;
    std::vector<ui::TPoint> pkt;
    int imax = -1, imin = -1;
    double bmax = -1e20, bmin = 1e20;
    for (std::size_t k = 0; k < n; ++k) {
      const TPunktWykresu& p = P[p0 + k];
      pkt.push_back({X + ZaokraglijWykresu(p.Stacja * Sx), baza - ZaokraglijWykresu((p.Wartosc - vmin) * S)});
      if (p.Wartosc > bmax) bmax = p.Wartosc, imax = static_cast<int>(k);
      if (p.Wartosc < bmin) bmin = p.Wartosc, imin = static_cast<int>(k);
    }
    if (i < l.OpisyLiniiWykresu.size() && !pkt.empty()) {
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = ui::clAqua;
      c.TextOut(X, pkt[0].Y, l.OpisyLiniiWykresu[i]);
    }
    c.Pen.Color = n == 2 ? ui::clRed : ui::clNavy;
    c.Pen.Width = 2 * gruboscOsi;
    if (!pkt.empty()) c.Polyline(pkt);
    c.Pen.Width = gruboscOsi;
    c.Pen.Color = ui::clBlack;
    if (CheckBoxOpis.Checked()) {
      // The extremes: distance and value, the value alone at the start.
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = ui::clWhite;
      for (int k : {imax, imin}) {
        if (k < 0) continue;
        const TPunktWykresu& p = P[p0 + static_cast<std::size_t>(k)];
        std::string t;
        if (zbrojenie) {
          // The magnitude of the steel alone, as bars with their diameter's
          // name when the layer shows bar counts or spacings.
          if (!(std::fabs(p.Wartosc) > 0)) continue;
          t = FormatujLiczbe(w_.Liczby, MiejscaOknoWykresu(w_), std::fabs(p.Wartosc));
          const TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
          if (m.LiczbyWkladek || m.RozstawWkladek) {
            const bool en = w_.NaglowekZadania.KodBetonu == 1;
            const std::string nazwa = EtykietaSrednicy(en, NumerSrednicyPreta(en, p.Trzecia));
            t += "#" + (nazwa.empty() ? FormatujLiczbe(w_.Liczby, 0, p.Trzecia) : nazwa);
          }
        } else {
          t = FormatujLiczbe(w_.Liczby, MiejscaOknoWykresu(w_), p.Wartosc);
          if (p.Stacja >= w_.Liczby.LiczbaMinimalna) t = FormatujLiczbe(w_.Liczby, MiejscaOknoWykresu(w_), p.Stacja) + "/" + t;
        }
        if (t.size() > 30) t.resize(30);
        c.TextOut(pkt[static_cast<std::size_t>(k)].X + 3, pkt[static_cast<std::size_t>(k)].Y - c.TextHeight(t), t);
        if (imax == imin) break;
      }
    }
    p0 += n;
  }
  c.Brush.Style = ui::bsSolid;
  c.Pen.Width = 1;
  if (!ekran) RysujRamkeWydruku(c, W, H);
}

void TFormWykres::ButtonOKClick() {
  TLinieWykresu& l = w_.LinieWykresu;
  l.Wyczysc();
  w_.Rysunek.ZbiorWyboru.clear();
  w_.Sufler.PolozenieDialogu = {Left(), Top()};
  glowne_.PaintBoxSzkicPaint();
  glowne_.SpeedButtonZakoncz.SetEnabled(true);
  if (glowne_.OknoWykresuLinii == this) glowne_.OknoWykresuLinii = nullptr;
  SetVisible(false);
  Release();
}

TFormWykres* OknoWykresu(const TFormWyniki& glowne) { return glowne.OknoWykresuLinii; }

void PokazOknoWykresu(Wyniki& w, TFormWyniki& glowne) {
  if (w.LinieWykresu.PunktyWykresu.empty()) return;
  TFormWykres*& okno = glowne.OknoWykresuLinii;
  if (!okno) {
    okno = ui::App().Adopt(new TFormWykres(w, glowne));
    okno->SetLeft(w.Sufler.PolozenieDialogu.X);
    okno->SetTop(w.Sufler.PolozenieDialogu.Y);
  }
  okno->SetVisible(true);
  okno->FormActivate();
}

void ZamknijOknoWykresu(TFormWyniki& glowne) {
  if (glowne.OknoWykresuLinii) glowne.OknoWykresuLinii->ButtonOKClick();
}

namespace {

// The diagram of the results window before a task is read (the window's
// question for the missing task answered).
struct StanWykresu {
  Wyniki w;
  std::unique_ptr<TFormWyniki> glowne;
};

const ui::FormRegistration kRejestracjaWykresu{"Varnel6", "TFormWykres", [] {
  return ui::MakeSample<StanWykresu>([](StanWykresu& s) {
    auto poprzedni = std::move(ui::App().ModalHandler);
    ui::App().ModalHandler = [](ui::Form& m) { m.SetModalResult(ui::mrOk); };
    s.glowne = std::make_unique<TFormWyniki>(s.w, std::vector<std::string>{});
    ui::App().ModalHandler = std::move(poprzedni);
    return std::make_unique<TFormWykres>(s.w, *s.glowne);
  });
}};

}  // namespace

}  // namespace qd6::wyniki
