#include "results/okno/okno_wykresu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/bufor_listy.h"
#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/linie_wykresu.h"
#include "results/listy/lista.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/listy/otwieracze.h"
#include "results/przebiegi.h"
#include "results/reakcje.h"
#include "common/rekordy_podpor.h"
#include "common/plik_zadania.h"
#include "results/widok.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

int Miejsca() { return Liczby().MiejscaDziesietneRysunku; }

int Zaokraglij(double x) { return static_cast<int>(std::lround(x)); }

TFormWykres* okno_ = nullptr;

bool Obwiednia() { return Stan().BiezacyWariant < 1; }

// The displacement components offered by model type: caption and number.
std::vector<std::pair<std::string, int>> SkladoweUgiec() {
  const Wyniki& w = Stan();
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
std::vector<std::pair<std::string, int>> SkladoweReakcji() {
  const Wyniki& w = Stan();
  std::vector<TPodpora> pod;
  CzytajPlik(w.Plik("POD", sizeof(TPodpora)), pod);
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

std::string NazwaSkladowej(int k) {
  const char* n[8] = {"", "liniowe (X)", "liniowe (Y)", "liniowe (Z)", "kątowe (Xx)", "kątowe (Yy)", "kątowe (Zz)",
                      "liniowe (Moduł)"};
  if (k == 1 && Stan().TypModelu() == TypModeluZadania::OsiowaSymetria) return "liniowe (R)";
  return k >= 1 && k <= 7 ? n[k] : "";
}

}  // namespace

TFormWykres::TFormWykres(TFormWyniki& glowne) : Form("TFormWykres"), glowne_(glowne) {
  SetColor(KolorTlaOkien());
  constexpr int Wp = 120, H = 330;
  PanelRys.SetBounds(4, 8, 460, H);
  PaintBox.SetBounds(0, 0, 458, H);
  Panel1.SetBounds(460 + 12, 8, Wp, H);
  LabelSklad.SetBounds(6, 6, 100, 13);
  LabelSklad.SetCaption("Składowa");
  ComboBoxSklad.SetBounds(6, 22, 108, 21);
  ComboBoxSklad.SetHint("Wybór składowej wykresu");
  CheckBoxSklad.SetBounds(6, 44, 108, 17);
  CheckBoxSklad.SetCaption("Dodaj skład.");
  CheckBoxWar.SetBounds(6, 180, 108, 17);
  CheckBoxWar.SetCaption("Dodaj wariant");
  LabelWar.SetBounds(6, 62, 100, 13);
  LabelWar.SetCaption("Wariant");
  ComboBoxWar.SetBounds(6, 78, 108, 21);
  ComboBoxWar.SetHint("Wybór wariantu");
  CheckBoxOpis.SetBounds(6, 100, 108, 17);
  CheckBoxOpis.SetCaption("Opis linii");
  CheckBoxOpis.SetChecked(true);
  CheckBoxJedn.SetBounds(6, 156, 108, 17);
  CheckBoxJedn.SetCaption("Jednostkowo");
  CheckBoxJedn.SetVisible(false);
  SpeedButtonLista.SetBounds(6, 126, 108, 25);
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Lista wartości wykresu");
  RadioButtonChar.SetBounds(6, 204, 108, 17);
  RadioButtonChar.SetCaption("Charakterys.");
  RadioButtonOblicz.SetBounds(6, 222, 108, 17);
  RadioButtonOblicz.SetCaption("Obliczeniowe");
  ButtonOK.SetBounds(6, H - 27, 108, 25);
  ButtonOK.SetCaption("Zamknij");
  ButtonOK.SetHint("Zamykanie planszy");
  StatusBar.AddPanel("", 400);
  SetClientSize(460 + 12 + Wp + 4, H + 8 + 24);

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
}

void TFormWykres::RadioButtonRodzajClick(bool charakterystyczne) {
  if (wycisz_) return;
  const bool obw = Obwiednia();
  ui::MenuItem& m = obw ? (charakterystyczne ? glowne_.CharakterObw : glowne_.ObliczenObw)
                        : (charakterystyczne ? glowne_.CharakterWar : glowne_.ObliczenWar);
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
  TLinieWykresu& l = LinieWykresu();
  const bool t = CheckBoxSklad.Checked();
  CheckBoxWar.SetVisible(!t && ComboBoxWar.Items().Count() >= 2 && !Obwiednia() && Stan().Menu.Statyka &&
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
  TLinieWykresu& l = LinieWykresu();
  const bool t = CheckBoxWar.Checked();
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
  CheckBoxWar.SetVisible(!j && !Obwiednia() && Stan().Menu.Statyka && ComboBoxWar.Items().Count() >= 2);
  PrzeliczWykres();
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::PrzeliczNaMetr() {
  TLinieWykresu& l = LinieWykresu();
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
  const bool para = l.LiczbyPunktowWykresu.size() == 2 && Obwiednia();
  for (double srednia : para ? std::vector<double>{l.SredniaReakcjiLinii, l.SredniaReakcjiMinimum}
                             : std::vector<double>{l.SredniaReakcjiLinii}) {
    P.push_back({0, srednia, 0});
    P.push_back({koniec, srednia, 0});
    l.LiczbyPunktowWykresu.push_back(2);
  }
}

void TFormWykres::SpeedButtonListaClick() {
  Wyniki& w = Stan();
  const TLinieWykresu& l = LinieWykresu();
  const std::vector<TPunktWykresu>& P = l.PunktyWykresu;
  const int miejsca = w.NaglowekZadania.MiejscaListy;
  // The envelope's pair (two lines) in two boxes; otherwise every line one
  // after another in one.
  const bool dwie = l.LiczbyPunktowWykresu.size() == 2 && Obwiednia();
  const std::size_t n1 = dwie ? static_cast<std::size_t>(std::max(0, l.LiczbyPunktowWykresu[0])) : P.size();
  std::vector<std::array<std::string, 2>> a, b;
  for (std::size_t k = 0; k < P.size(); ++k)
    (k < n1 ? a : b).push_back({FormatujLiczbe(miejsca, P[k].Stacja), FormatujLiczbe(miejsca, P[k].Wartosc)});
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
  const Wyniki& w = Stan();
  TLinieWykresu& l = LinieWykresu();
  // The lists are filled anew on every activation, once each.
  ComboBoxSklad.Items().Clear();
  skladowe_.clear();
  for (const auto& [napis, k] : LinieWykresu().Reakcje ? SkladoweReakcji() : SkladoweUgiec()) {
    ComboBoxSklad.Items().Add(napis);
    skladowe_.push_back(k);
  }
  const auto it = std::find(skladowe_.begin(), skladowe_.end(), static_cast<int>(l.SkladowaWykresu));
  ComboBoxSklad.SetItemIndex(it == skladowe_.end() ? -1 : static_cast<int>(it - skladowe_.begin()));
  // Reactions may be shown per metre of the line.
  CheckBoxJedn.SetVisible(l.Reakcje);
  ComboBoxWar.Items().Clear();
  if (!w.Menu.Statyka) {
    for (int i = 1; i <= w.LiczbaWariantow(); ++i) ComboBoxWar.Items().Add("Częstość " + std::to_string(i));
    ComboBoxWar.SetItemIndex(w.BiezacyWariant - 1);
  } else if (Obwiednia()) {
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
  const bool charakter = Obwiednia() ? w.Menu.CharakterObw : w.Menu.CharakterWar;
  RadioButtonChar.SetChecked(charakter);
  RadioButtonOblicz.SetChecked(!charakter);
  wycisz_ = false;
  // Overlays of variants and of components: for a variant in statics.
  const bool wariant = !Obwiednia() && w.Menu.Statyka;
  CheckBoxWar.SetVisible(wariant && ComboBoxWar.Items().Count() >= 2 && !CheckBoxJedn.Checked());
  CheckBoxSklad.SetVisible(wariant && ComboBoxSklad.Items().Count() >= 2);
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::ComboBoxSkladChange() {
  const int i = ComboBoxSklad.ItemIndex();
  if (i >= 0 && i < static_cast<int>(skladowe_.size()))
    LinieWykresu().SkladowaWykresu = static_cast<std::uint8_t>(skladowe_[static_cast<std::size_t>(i)]);
  if (CheckBoxSklad.Checked()) LinieWykresu().OpisyLiniiWykresu.push_back(SkrocNazweSkladowej(ComboBoxSklad.Text()));
  PrzeliczWykres();
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::ComboBoxWarChange() {
  if (CheckBoxWar.Checked()) LinieWykresu().OpisyLiniiWykresu.push_back(std::to_string(ComboBoxWar.ItemIndex() + 1));
  PrzeliczWykres();
  RysujWykres();
  ButtonOK.SetFocus();
}

void TFormWykres::PrzeliczWykres() {
  TLinieWykresu& l = LinieWykresu();
  const std::int32_t m = static_cast<std::int32_t>(Stan().Rysunek.ZbiorWyboru.size());
  // An overlay adds its line to those shown.
  if (!CheckBoxSklad.Checked() && !CheckBoxWar.Checked()) {
    l.PunktyWykresu.clear();
    l.LiczbyPunktowWykresu.clear();
  }
  const int i = ComboBoxWar.ItemIndex();
  auto czytaj = [&l](std::int32_t a) { return l.Reakcje ? CzytajLinieReakcji(a) : CzytajLinieUgiec(a); };
  if (Obwiednia() && Stan().Menu.Statyka) {
    const std::int32_t a = i == 0 ? LiniaMaksimum : i == 1 ? LiniaMinimum : LiniaPara;
    l.DodajLinie(m, a == LiniaPara);
    czytaj(a);
  } else {
    l.DodajLinie(m, false);
    czytaj(i >= 0 ? i + 1 : Stan().BiezacyWariant);
  }
  if (l.Reakcje && CheckBoxJedn.Checked()) PrzeliczNaMetr();
}

void TFormWykres::OpiszWykres() {
  const Wyniki& w = Stan();
  const int k = LinieWykresu().SkladowaWykresu;
  JednostkaOdleglosci = "[m]";
  if (LinieWykresu().Reakcje) {
    const char* n[7] = {"Reakcje",     "Reakcje RX",  "Reakcje RY", "Reakcje RZ",
                        "Mom.utw.MuX", "Mom.utw.MuY", "Mom.utw.MuZ"};
    const bool nakladane = !LinieWykresu().OpisyLiniiWykresu.empty() && !CheckBoxWar.Checked();
    SetCaption(n[!nakladane && k >= 1 && k <= 6 ? k : 0]);
    JednostkaWartosci = CheckBoxJedn.Checked() ? (k > 3 ? "[kNm/m]" : "[kN/m]") : (k > 3 ? "[kNm]" : "[kN]");
  } else {
    std::string tytul = w.Menu.Statyka ? "Przem." : "Wektor-";
    // Overlaid components keep the plain title.
    if (LinieWykresu().OpisyLiniiWykresu.empty() || CheckBoxWar.Checked()) tytul += NazwaSkladowej(k);
    SetCaption(tytul);
    JednostkaWartosci = !w.Menu.Statyka ? "" : (k >= 4 && k <= 6) ? "[°]" : "[mm]";
  }
  std::string s;
  const int i = ComboBoxWar.ItemIndex();
  if (Obwiednia()) {
    const UstawieniaWynikow& m = w.Menu;
    s = m.AutomatEN    ? " Obwiednia wg Automatu EN"
        : m.WyborKombEN ? " Obwiednia z kombinacji EN"
        : m.WyborObw    ? " Obwiednia przez wybór z wartości stałych"
                        : " Obwiednia przez sumowanie wartości cząstkowych";
    s += i == 0 ? " (Maksimum" : i == 1 ? " (Minimum" : " (Razem";
    s += m.CharakterObw ? " - Wartości charakterystyczne)" : " - Wartości obliczeniowe)";
  } else if (!w.Menu.Statyka) {
    s = "Częstość nr: " + std::to_string(w.BiezacyWariant);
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
  if (!StatusBar.Panels.empty()) StatusBar.Panels[0].Text = s;
}

void TFormWykres::PokazWykres(ui::Canvas& c, int W, int H, bool opisz) {
  if (opisz) OpiszWykres();
  const TLinieWykresu& l = LinieWykresu();
  const std::vector<TPunktWykresu>& P = l.PunktyWykresu;
  // Screen geometry: margins above and below the plot, the axes' font.
  constexpr int Gora = 30, DolWartosci = 35;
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
  c.Brush.Color = ui::clAqua;
  c.Rectangle(0, 0, W, H);
  c.Font.Size = 8;
  c.Font.Style = 0;
  c.Font.Color = ui::clBlack;
  if (P.empty()) return;
  if (vmax - vmin < 1e-6) {
    // A constant diagram: one message in the middle.
    c.Font.Size = 10;
    c.Font.Style = ui::fsBold;
    const std::string t =
        std::fabs(vmax) < 1e-6 ? "Wartości zerowe" : "Wartość stała= " + FormatujWartosc(0, 4, 4, vmax);
    c.TextOut((W - c.TextWidth(t)) / 2, (H - c.TextHeight(t)) / 2, t);
    return;
  }
  // The value axis.
  const PodzialOsi o = PodzialOsiWartosci(vmin, vmax);
  const double S = static_cast<double>(H - Gora - DolWartosci) / (o.Przedzialy * o.Krok);
  std::vector<std::string> etykiety;
  int szer = c.TextWidth(JednostkaWartosci) + 3;
  for (int j = 0; j <= o.Przedzialy; ++j) {
    std::string t = FormatujLiczbe(Miejsca(), o.Poczatek + j * o.Krok);
    if (t.size() > 20) t.resize(20);
    szer = std::max(szer, c.TextWidth(t));
    etykiety.push_back(t);
  }
  const int X = szer + 5;
  const int dol = H - DolWartosci;
  c.MoveTo(X, dol + 5);
  c.LineTo(X, 5);
  c.LineTo(X - 2, 15);
  c.LineTo(X + 2, 15);
  c.LineTo(X, 5);
  c.Brush.Style = ui::bsClear;
  c.TextOut(X - 5 - c.TextWidth(JednostkaWartosci), 5, JednostkaWartosci);
  int zero = dol;
  for (int j = 0; j <= o.Przedzialy; ++j) {
    const int y = dol - Zaokraglij(j * o.Krok * S);
    c.Pen.Style = ui::psSolid;
    c.MoveTo(X - 3, y);
    c.LineTo(X + 3, y);
    const std::string& t = etykiety[static_cast<std::size_t>(j)];
    c.TextOut(X - 5 - c.TextWidth(t), y - c.TextHeight(t) / 2, t);
    if (t == "0") zero = y;
    c.Pen.Style = ui::psDot;
    c.MoveTo(X - 3, y);
    c.LineTo(W - 10, y);
  }
  c.Pen.Style = ui::psSolid;
  const int baza = dol - std::abs(Zaokraglij((o.Poczatek - vmin) * S));
  // The distance axis along the zero row.
  const double Sx = smax > 0 ? (W - X - 30) / smax : 0;
  c.MoveTo(X, zero);
  c.LineTo(W - 10, zero);
  c.LineTo(W - 20, zero + 2);
  c.LineTo(W - 20, zero - 2);
  c.LineTo(W - 10, zero);
  const double krok = KrokOsiOdleglosci(smax);
  if (krok > 0) {
    const int n = Zaokraglij(smax / krok);
    for (int j = 1; j <= n; ++j) {
      const int x = X + Zaokraglij(j * krok * Sx);
      if (x >= W - 20) break;
      std::string t = FormatujLiczbe(Miejsca(), j * krok);
      if (j == n) t += JednostkaOdleglosci;
      c.Pen.Style = ui::psDot;
      c.MoveTo(x, Gora - 5);
      c.LineTo(x, H - 30 + 10);
      c.Pen.Style = ui::psSolid;
      c.MoveTo(x, zero - 3);
      c.LineTo(x, zero + 3);
      const int y = zero < H / 2 ? zero + 3 : zero - 17;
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
      pkt.push_back({X + Zaokraglij(p.Stacja * Sx), baza - Zaokraglij((p.Wartosc - vmin) * S)});
      if (p.Wartosc > bmax) bmax = p.Wartosc, imax = static_cast<int>(k);
      if (p.Wartosc < bmin) bmin = p.Wartosc, imin = static_cast<int>(k);
    }
    if (i < l.OpisyLiniiWykresu.size() && !pkt.empty()) {
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = ui::clAqua;
      c.TextOut(X, pkt[0].Y, l.OpisyLiniiWykresu[i]);
    }
    c.Pen.Color = n == 2 ? ui::clRed : ui::clNavy;
    c.Pen.Width = 2;
    if (!pkt.empty()) c.Polyline(pkt);
    c.Pen.Width = 1;
    c.Pen.Color = ui::clBlack;
    if (CheckBoxOpis.Checked()) {
      // The extremes: distance and value, the value alone at the start.
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = ui::clWhite;
      for (int k : {imax, imin}) {
        if (k < 0) continue;
        const TPunktWykresu& p = P[p0 + static_cast<std::size_t>(k)];
        std::string t = FormatujLiczbe(Miejsca(), p.Wartosc);
        if (p.Stacja >= Liczby().LiczbaMinimalna) t = FormatujLiczbe(Miejsca(), p.Stacja) + "/" + t;
        if (t.size() > 30) t.resize(30);
        c.TextOut(pkt[static_cast<std::size_t>(k)].X + 3, pkt[static_cast<std::size_t>(k)].Y - c.TextHeight(t), t);
        if (imax == imin) break;
      }
    }
    p0 += n;
  }
  c.Brush.Style = ui::bsSolid;
}

void TFormWykres::ButtonOKClick() {
  TLinieWykresu& l = LinieWykresu();
  l.Wyczysc();
  Stan().Rysunek.ZbiorWyboru.clear();
  Sufler().PolozenieDialogu = {Left(), Top()};
  glowne_.PaintBoxSzkicPaint();
  glowne_.SpeedButtonZakoncz.SetEnabled(true);
  if (okno_ == this) okno_ = nullptr;
  SetVisible(false);
  Release();
}

TFormWykres* OknoWykresu() { return okno_; }

void PokazOknoWykresu(TFormWyniki& glowne) {
  if (LinieWykresu().PunktyWykresu.empty()) return;
  if (!okno_) {
    okno_ = ui::App().Adopt(new TFormWykres(glowne));
    okno_->SetLeft(Sufler().PolozenieDialogu.X);
    okno_->SetTop(Sufler().PolozenieDialogu.Y);
  }
  okno_->SetVisible(true);
  okno_->FormActivate();
}

void ZamknijOknoWykresu() {
  if (okno_) okno_->ButtonOKClick();
}

// The pick of diagram lines.

namespace {

// A node the line may take: any for displacements, a supported one for
// reactions.
bool Wybieralny(std::int32_t n) {
  if (!LinieWykresu().Reakcje) return true;
  Wyniki& w = Stan();
  if (w.ReakcjeWariantu.empty()) ReakcjePodporWariantu();
  return RekordReakcjiWezla(w, n) > 0;
}

void ZakonczWyborLinii(TFormWyniki& f) {
  Wyniki& w = Stan();
  StanWyboru& s = w.WarstwyPretow.Wybor;
  std::vector<std::int32_t> wezly;
  // The segments join the picked nodes where they stand undeformed: the
  // nodes along them are looked for there, whatever view is drawn.
  auto miejsce = [&w](const TPunktWyboru& p) {
    const auto& P = w.Rysunek.PunktyEkranu;
    return p.Numer >= 1 && static_cast<std::size_t>(p.Numer) <= P.size() ? P[static_cast<std::size_t>(p.Numer - 1)]
                                                                         : ui::TPoint{p.X, p.Y};
  };
  for (std::size_t i = 0; i + 1 < s.PunktyWyboru.size(); ++i) {
    const ui::TPoint a = miejsce(s.PunktyWyboru[i]);
    const ui::TPoint b = miejsce(s.PunktyWyboru[i + 1]);
    for (std::int32_t n : WezlyNaOdcinku(w, a, b, TolerancjaKlikniecia()))
      if ((wezly.empty() || wezly.back() != n) && Wybieralny(n)) wezly.push_back(n);
  }
  s.PunktyWyboru.clear();
  // A diagram needs two items at least.
  if (wezly.size() < 2) {
    f.PaintBoxSzkicPaint();
    return;
  }
  ZamknijOknoWykresu();
  w.Rysunek.ZbiorWyboru = wezly;
  TLinieWykresu& l = LinieWykresu();
  l.Wyczysc();
  const std::int32_t m = static_cast<std::int32_t>(wezly.size());
  const bool obw = w.BiezacyWariant < 1;
  const bool para = obw && w.Menu.Statyka && w.Menu.RazemObw;
  l.DodajLinie(m, para);
  // The first component: the translation across the model, Y in models
  // drawn in their X-Y plane (Z is not offered there and would read as
  // zeros), Z in the others.
  if (l.SkladowaWykresu == 0) {
    const TypModeluZadania t = w.TypModelu();
    const bool xy = t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::OsiowaSymetria ||
                    t == TypModeluZadania::Tarcza;
    l.SkladowaWykresu = xy ? 2 : 3;
  }
  // A plate's reactions are its vertical force and its two moments.
  if (l.Reakcje && w.TypModelu() == TypModeluZadania::Plyta && (l.SkladowaWykresu < 3 || l.SkladowaWykresu > 5))
    l.SkladowaWykresu = 3;
  const std::int32_t a = !obw || !w.Menu.Statyka ? w.BiezacyWariant
                         : w.Menu.MaxObw       ? LiniaMaksimum
                         : w.Menu.MinObw       ? LiniaMinimum
                                               : LiniaPara;
  if (!(l.Reakcje ? CzytajLinieReakcji(a) : CzytajLinieUgiec(a))) {
    l.Wyczysc();
    w.Rysunek.ZbiorWyboru.clear();
    f.PaintBoxSzkicPaint();
    return;
  }
  f.PaintBoxSzkicPaint();
  PokazOknoWykresu(f);
}

void ZakonczPick(TFormWyniki& f) {
  Wyniki& w = Stan();
  TLinieWykresu& l = LinieWykresu();
  l.WyborLiniiWykresu = false;
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  w.Rysunek.WyborWToku = false;
  ZamknijOknoWykresu();
  f.PokazMenuWyboru(false);
}

}  // namespace

namespace {

// The stored lines go and a new pick of the line starts (a segment over
// nodes), with `komunikat` on the picture.
void NowyWyborLiniiWykresu(TFormWyniki& f, bool reakcje, const std::string& komunikat) {
  Wyniki& w = Stan();
  ZamknijOknoWykresu();
  TLinieWykresu& l = LinieWykresu();
  l.Wyczysc();
  l.SkladowaWykresu = 0;
  l.WyborLiniiWykresu = true;
  l.Reakcje = reakcje;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  s.Tryby = {};
  s.Narzedzie = NarzedzieWyboru::Odcinek;
  s.WybieraneWezly = true;
  s.WybieranePrety = s.WybieraneElementy = false;
  s.PunktyWyboru.clear();
  w.Rysunek.ZbiorWyboru.clear();
  w.Rysunek.WyborWToku = true;
  w.Rysunek.Metoda = MetodaWyboru::Odcinek;
  f.PokazMenuWyboru(true);
  f.OdcinekWybor.SetChecked(true);
  f.LamanaWybor.SetChecked(false);
  w.Rysunek.KomunikatRysunku = komunikat;
  f.PaintBoxSzkicPaint();
}

}  // namespace

void WykresUgiecClick(TFormWyniki& f) {
  Wyniki& w = Stan();
  // Diagrams of mode shapes are not built: said, and nothing picked.
  if (!w.Menu.Statyka) {
    Komunikat(KomunikatUwaga, "Te obliczenia nie są dostępne", "Wykres postaci drgań");
    return;
  }
  if (!f.SiatkaModelu.Checked()) {
    f.SiatkaModelu.SetChecked(true);
    w.Rysunek.Pokaz.SiatkaModelu = true;
  }
  // The line is picked on the deformed view drawn over the wire outline.
  if (!f.WidokUgiec.Checked() || !f.ZarysDruciany.Checked()) {
    f.ZarysDruciany.SetChecked(true);
    w.WarstwyPretow.Pokaz.ZarysDruciany = true;
    f.WidokUgiecClick();
  }
  // The stored lines go; a new pick starts.
  NowyWyborLiniiWykresu(f, false, "Wykres ugięć - wybierz odcinek");
}

void WykresReakcjiClick(TFormWyniki& f) { NowyWyborLiniiWykresu(f, true, "Wykres reakcji - wybierz odcinek"); }

bool MyszWykresuLinii(TFormWyniki& f, bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = Stan();
  if (!LinieWykresu().WyborLiniiWykresu || !w.Rysunek.WyborWToku) return false;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  if (wDol) {
    // A press on the main picture closes an open diagram.
    ZamknijOknoWykresu();
    return true;
  }
  const bool lamana = f.LamanaWybor.Checked();
  if (b == ui::mbRight) {
    if (lamana && s.PunktyWyboru.size() >= 2) ZakonczWyborLinii(f);
    return true;
  }
  if (b != ui::mbLeft) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0 || !Wybieralny(n)) return true;
  DodajPunktWskazany(w, n, x, y);
  if (!lamana && s.PunktyWyboru.size() >= 2) {
    ZakonczWyborLinii(f);
    return true;
  }
  f.PaintBoxSzkicPaint();
  return true;
}

void PodlaczWykresLinii(TFormWyniki& f) {
  // A new main window: a diagram of an earlier one is not its own.
  okno_ = nullptr;
  LinieWykresu() = TLinieWykresu{};
  ui::MenuItem* p = f.PopupMenuUgiecia.Add("WykresUgiec", "Wykres");
  p->OnClick = [&f](ui::Component*) {
    if (Sufler().PokazSuflera) PokazOpisHasla(1, "Ugięcia/Wykres");
    WykresUgiecClick(f);
  };
  ui::MenuItem* r = f.PopupMenuReakcje.Add("WykresRea", "Wykres");
  r->OnClick = [&f](ui::Component*) {
    if (Sufler().PokazSuflera) PokazOpisHasla(1, "Momenty/Wykres");
    WykresReakcjiClick(f);
  };
  // "Zakończ" also ends the pick of diagram lines.
  auto zakoncz = f.SpeedButtonZakoncz.OnClick;
  f.SpeedButtonZakoncz.OnClick = [&f, zakoncz](ui::Component* c) {
    if (LinieWykresu().WyborLiniiWykresu) ZakonczPick(f);
    if (zakoncz) zakoncz(c);
  };
}

}  // namespace qd6::wyniki
