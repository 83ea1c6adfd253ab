// The model written to text files: nodes, bars, plane elements.
#include "editor/okno/siatka/pliki_tekstowe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_plikow.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "editor/widocznosc.h"
#include "platform/pliki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string DoPrawejPlikiTekstowe(const std::string& s, std::size_t w) {
  return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

std::string Folder(const std::string& sciezka) {
  const std::size_t k = sciezka.find_last_of('/');
  return k == std::string::npos ? platform::GetCurrentFolder() : sciezka.substr(0, k);
}

// The topic cut so that the comment has at most `dlugosc` characters.
std::string Komentarz(const std::string& poczatek, const std::string& temat, std::size_t dlugosc) {
  std::string t = poczatek + temat;
  // Cut on a character boundary of the UTF-8 text.
  std::size_t znaki = 0, i = 0;
  for (; i < t.size(); ++i) {
    if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
    if (++znaki > dlugosc) break;
  }
  return t.substr(0, i);
}

// The nodes of a flat part in the order the picked elements first use them;
// position k of the list is the node's new number k + 1.
std::vector<std::int32_t> WezlyFragmentu(const Edytor& e, const EksportTekstowy& x) {
  std::vector<std::int32_t> wezly;
  std::vector<char> jest(e.WspolrzedneWezlow.size() + 1, 0);
  for (std::int32_t n : x.ElementyFragmentu) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
    for (std::int32_t w : e.ElementyPlaskie[n - 1].Wezly)
      if (w >= 1 && w <= static_cast<std::int32_t>(e.WspolrzedneWezlow.size()) && !jest[w]) {
        jest[w] = 1;
        wezly.push_back(w);
      }
  }
  return wezly;
}

// A node of a flat part in the part's own plane: a plate keeps x and y; a
// wall takes x' = (P − P1)·e1 and y' = (P − P1)·e2, e1 along P1P2 and e2 in
// the plane of the three points, square to e1.
std::array<double, 3> PunktFragmentu(const EksportTekstowy& x, const TWezel& w) {
  if (!x.FragmentJakoTarcza) return {w.x, w.y, 0.0};
  const auto& P = x.P;
  const double a[3] = {P[1][0] - P[0][0], P[1][1] - P[0][1], P[1][2] - P[0][2]};
  const double b[3] = {P[2][0] - P[0][0], P[2][1] - P[0][1], P[2][2] - P[0][2]};
  const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  if (la == 0) return {0.0, 0.0, 0.0};
  const double e1[3] = {a[0] / la, a[1] / la, a[2] / la};
  double e2[3] = {n[1] * e1[2] - n[2] * e1[1], n[2] * e1[0] - n[0] * e1[2], n[0] * e1[1] - n[1] * e1[0]};
  const double l2 = std::sqrt(e2[0] * e2[0] + e2[1] * e2[1] + e2[2] * e2[2]);
  if (l2 == 0) return {0.0, 0.0, 0.0};
  for (double& c : e2) c /= l2;
  const double d[3] = {w.x - P[0][0], w.y - P[0][1], w.z - P[0][2]};
  return {d[0] * e1[0] + d[1] * e1[1] + d[2] * e1[2], d[0] * e2[0] + d[1] * e2[1] + d[2] * e2[2], 0.0};
}

}  // namespace

std::string WspolrzednaTekstu(const Edytor& e, double v) {
  if (!std::isfinite(v)) v = 0;
  const char sep = e.Liczby.KropkaDziesietna ? '.' : ',';
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%.3f", v);
  std::string s = bufor;
  if (s == "0.000" || s == "-0.000") return std::string("0") + sep + "0";
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  for (char& c : s)
    if (c == '.') c = sep;
  return s;
}

std::vector<std::string> LinieWezlow(const Edytor& e, const EksportTekstowy& x) {
  std::vector<std::string> l{x.KomentarzWezly};
  const TypModeluZadania typ = e.TypModelu();
  auto wiersz = [&](std::size_t n, double a, double b, double c) {
    if (x.Obiekt && typ == TypModeluZadania::Tarcza) {
      // A wall stands in the plane XZ or YZ at the coordinate given.
      const double px = x.PlaszczyznaYZ ? x.Wspolrzedna : a, py = x.PlaszczyznaYZ ? a : x.Wspolrzedna;
      c = b, a = px, b = py;
    } else if (x.Obiekt && typ == TypModeluZadania::Plyta) {
      c = x.Wspolrzedna;
    }
    l.push_back(DoPrawejPlikiTekstowe(std::to_string(n), 6) + " " + WspolrzednaTekstu(e, a) + " " + WspolrzednaTekstu(e, b) + " " +
                WspolrzednaTekstu(e, c));
  };
  if (x.Fragment) {
    const std::vector<std::int32_t> wezly = WezlyFragmentu(e, x);
    for (std::size_t i = 0; i < wezly.size(); ++i) {
      const std::array<double, 3> p = PunktFragmentu(x, e.WspolrzedneWezlow[wezly[i] - 1]);
      l.push_back(DoPrawejPlikiTekstowe(std::to_string(i + 1), 6) + " " + WspolrzednaTekstu(e, p[0]) + " " +
                  WspolrzednaTekstu(e, p[1]) + " " + WspolrzednaTekstu(e, p[2]));
    }
  } else {
    for (std::size_t i = 0; i < e.WspolrzedneWezlow.size(); ++i) {
      const TWezel& w = e.WspolrzedneWezlow[i];
      wiersz(i + 1, w.x, w.y, w.z);
    }
  }
  // The bars' reference points follow, numbered from 1 again.
  for (std::size_t i = 0; i < e.WektoryKIE.size(); ++i)
      l.push_back(DoPrawejPlikiTekstowe(std::to_string(i + 1), 6) + " " + WspolrzednaTekstu(e, e.WektoryKIE[i].x) + " " +
                  WspolrzednaTekstu(e, e.WektoryKIE[i].y) + " " + WspolrzednaTekstu(e, e.WektoryKIE[i].z));
  return l;
}

std::vector<std::string> LiniePretow(const Edytor& e, const EksportTekstowy& x) {
  std::vector<std::string> l{x.KomentarzPrety};
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    if (p.Wezel1 <= 0) continue;
    std::string w;
    for (long v : {static_cast<long>(i + 1), static_cast<long>(p.Wezel1), static_cast<long>(p.Wezel2),
                   static_cast<long>(p.WektorKIE), static_cast<long>(p.KodOsi), static_cast<long>(p.Material),
                   static_cast<long>(p.Przekroj)})
      w += DoPrawejPlikiTekstowe(std::to_string(v), 6);
    l.push_back(w);
  }
  return l;
}

std::vector<std::string> LiniePlaskich(const Edytor& e, const EksportTekstowy& x) {
  std::vector<std::string> l{x.KomentarzPlaskie};
  std::vector<TGrubosc> g;
  static_cast<void>(CzytajPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, g));  // read only: a damaged file gives its whole records
  // A flat part numbers its elements and nodes anew, in pick order.
  std::vector<std::int32_t> elementy, nowy(e.WspolrzedneWezlow.size() + 1, 0);
  if (x.Fragment) {
    const std::vector<std::int32_t> wezly = WezlyFragmentu(e, x);
    for (std::size_t k = 0; k < wezly.size(); ++k) nowy[wezly[k]] = static_cast<std::int32_t>(k + 1);
    for (std::int32_t n : x.ElementyFragmentu)
      if (n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPlaskie.size())) elementy.push_back(n);
  } else {
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) elementy.push_back(static_cast<std::int32_t>(i + 1));
  }
  for (std::size_t k = 0; k < elementy.size(); ++k) {
    const std::size_t i = static_cast<std::size_t>(elementy[k] - 1);
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0) continue;
    std::string w = DoPrawejPlikiTekstowe(std::to_string(x.Fragment ? k + 1 : i + 1), 6);
    for (std::int32_t n : el.Wezly) {
      if (x.Fragment) n = n >= 1 && n < static_cast<std::int32_t>(nowy.size()) ? nowy[n] : 0;
      w += DoPrawejPlikiTekstowe(std::to_string(std::max(n, 0)), 6);
    }
    const double h = el.Grubosc >= 1 && el.Grubosc <= g.size() ? g[el.Grubosc - 1].h : 0.0;
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%10.4f", h);
    l.push_back(w + " " + bufor);
  }
  return l;
}

void RysujPlaskieWybrane(const Edytor& e, ui::Canvas& c) {
  if (!e.Edycja.FragmentPlaski) return;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = e.Rysunek.KolorRozowy;
  for (std::int32_t n : e.ZbiorWyboru) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size()) || !ElementPlaskiWidoczny(e, n)) continue;
    const TElementPlaski& el = e.ElementyPlaskie[n - 1];
    // Every corner up to the fifth, the one on the side from the fourth
    // back to the first.
    std::vector<ui::TPoint> zarys;
    for (int k = 0; k < 5; ++k) {
      const std::int32_t w = el.Wezly[k];
      if (w < 1 || w > e.LiczbaWezlow()) continue;
      const TWezel& p = e.WspolrzedneWezlow[w - 1];
      zarys.push_back(RzutujPunkt(e, {p.x, p.y, p.z}));
    }
    if (zarys.size() < 3) continue;
    c.MoveTo(zarys.back().X, zarys.back().Y);
    for (const ui::TPoint& q : zarys) c.LineTo(q.X, q.Y);
  }
}

TFormPliki::TFormPliki(Edytor& e, std::optional<UstawieniaEksportuTekstowego>* zapisane, const EksportTekstowy* fragment)
    : Form("TFormPliki"), e_(e), zapisane_(zapisane), fragment_(fragment) {
  SetCaption("Pliki tekstowe");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelWezly.SetCaption("Komentarz w pliku Węzły");
  EditWezly.SetHint("Plik ze współrzędnymi węzłów");
  LabelPlikWezly.SetCaption("Plik ze współrzędnymi");
  SpeedButtonWezly.SetCaption("Zmień miejsce");
  SpeedButtonWezly.SetHint("Zmiana nazwy pliku");
  LabelBelki.SetCaption("Komentarz w pliku Pręty");
  LabelPlikBelki.SetCaption("Plik z opisem prętów");
  EditBelki.SetHint("Plik z opisem elementów prętowych");
  LabelPlyty.SetCaption("Komentarz w pliku Płyty");
  LabelPlikPlyty.SetCaption("Plik z opisem płaskich");
  EditPlyty.SetHint("Plik z opisem elementów płaskich");
  RadioButtonRama.SetCaption("Rama");
  RadioButtonPlyta.SetCaption("Płyta");
  RadioButtonTarcza.SetCaption("Tarcza");
  RadioButtonObiekt.SetCaption("Obiekt");
  GroupBoxPl.SetCaption(" Płaszczyzna ");
  RadioButtonXZ.SetCaption("XZ");
  RadioButtonYZ.SetCaption("YZ");
  GroupBoxPl.SetVisible(false);
  LabelWsp.SetCaption("Współrzędna Z");
  EditWsp.SetText("0 m");
  LabelWsp.SetVisible(false);
  EditWsp.SetVisible(false);
  UpDownWsp.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zapis do plików");
  SpeedButtonAbort.SetCaption("Anuluj");
  SaveDialog.Filter = "Pliki z wezłami|*.TXT|Pliki z elementami|*.TXT";
  // The comment and the file of each kind one under the other; the change
  // of the place and the kind of model at the right; the plane of a flat
  // part under them.
  const auto pole = [](ui::Edit& p) { return ui::Item(&p).Chars(46).Fill(); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{&LabelWezly, pole(EditWezly), &LabelPlikWezly, pole(EditPlikWezly), &LabelBelki, pole(EditBelki),
                          &LabelPlikBelki, pole(EditPlikBelki), &LabelPlyty, pole(EditPlyty), &LabelPlikPlyty,
                          pole(EditPlikPlyty)},
               ui::Column{ui::Fill(SpeedButtonWezly),
                          ui::Group(GroupBoxRodzaj, {&RadioButtonRama, &RadioButtonPlyta, &RadioButtonTarcza, &RadioButtonObiekt})}},
       ui::Row{ui::Group(GroupBoxPl, ui::Row{&RadioButtonXZ, &RadioButtonYZ}),
               ui::Column{ui::Item(&LabelWsp).Texts({"Współrzędna Y", "Współrzędna X"}), ui::Spin(EditWsp, UpDownWsp, 11)}},
       ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAbort}});

  // The lines of the kinds present, the comments and names from the task.
  const TNaglowekZadania& h = e.Naglowek();
  bool sa = false, saPlaskie = false;
  for (const TPret& p : e.ElementyPretowe) sa = sa || p.Wezel1 > 0;
  for (const TElementPlaski& el : e.ElementyPlaskie) saPlaskie = saPlaskie || el.Wezly[0] > 0;
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelBelki), static_cast<ui::Control*>(&EditBelki),
                         static_cast<ui::Control*>(&LabelPlikBelki), static_cast<ui::Control*>(&EditPlikBelki)})
    c->SetVisible(sa);
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelPlyty), static_cast<ui::Control*>(&EditPlyty),
                         static_cast<ui::Control*>(&LabelPlikPlyty), static_cast<ui::Control*>(&EditPlikPlyty)})
    c->SetVisible(saPlaskie);
  const std::string temat = h.Temat.Tekst();
  EditWezly.SetText(Komentarz("Węzły - ", temat, 88));
  EditBelki.SetText(Komentarz("Prety - ", temat, 88));
  EditPlyty.SetText(Komentarz("Płaskie - ", temat, 90));
  folder_ = platform::GetCurrentFolder();
  const std::string nazwa = e.zadanie.Nazwa;
  EditPlikWezly.SetText(folder_ + "/Wezly-" + nazwa + ".txt");
  EditPlikBelki.SetText(folder_ + "/Prety-" + nazwa + ".txt");
  EditPlikPlyty.SetText(folder_ + "/Plaskie-" + nazwa + ".txt");
  const TypModeluZadania typ = e.TypModelu();
  const bool pretowy = typ < TypModeluZadania::OsiowaSymetria;
  if (pretowy) RadioButtonRama.SetChecked(true);
  else if (typ == TypModeluZadania::Plyta) RadioButtonPlyta.SetChecked(true);
  else if (typ == TypModeluZadania::Powloka) RadioButtonObiekt.SetChecked(true);
  else RadioButtonTarcza.SetChecked(true);
  // A shell with plane elements offers a flat part of it as a plate or a
  // wall.
  const bool powloka = typ == TypModeluZadania::Powloka;
  RadioButtonPlyta.SetVisible(!pretowy && (!powloka || saPlaskie));
  RadioButtonTarcza.SetVisible(!pretowy && (!powloka || saPlaskie));
  RadioButtonRama.SetVisible(pretowy || (powloka && sa));
  // The settings kept since a flat part was asked for come back; on the
  // opening after the part's pick the kind stays as chosen.
  if (zapisane_ && zapisane_->has_value()) {
    const UstawieniaEksportuTekstowego& u = **zapisane_;
    EditWezly.SetText(u.KomentarzWezly);
    EditBelki.SetText(u.KomentarzPrety);
    EditPlyty.SetText(u.KomentarzPlaskie);
    EditPlikWezly.SetText(u.PlikWezly);
    EditPlikBelki.SetText(u.PlikPrety);
    EditPlikPlyty.SetText(u.PlikPlaskie);
    if (u.Obiekt) RadioButtonObiekt.SetChecked(true);
    if (u.Plyta) RadioButtonPlyta.SetChecked(true);
    if (u.Tarcza) RadioButtonTarcza.SetChecked(true);
    if (u.XZ) RadioButtonXZ.SetChecked(true);
    if (u.YZ) RadioButtonYZ.SetChecked(true);
    EditWsp.SetText(u.Wspolrzedna);
  }
  if (fragment_) {
    GroupBoxRodzaj.SetEnabled(false);
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelBelki), static_cast<ui::Control*>(&EditBelki),
                           static_cast<ui::Control*>(&LabelPlikBelki), static_cast<ui::Control*>(&EditPlikBelki)})
      c->SetVisible(false);
  }
  for (ui::RadioButton* r : {&RadioButtonRama, &RadioButtonPlyta, &RadioButtonTarcza, &RadioButtonObiekt})
    r->OnClick = [this](ui::Component*) { Rodzaj(); };
  RadioButtonXZ.OnClick = [this](ui::Component*) { LabelWsp.SetCaption("Współrzędna Y"); };
  RadioButtonYZ.OnClick = [this](ui::Component*) { LabelWsp.SetCaption("Współrzędna X"); };
  EditWsp.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      const double v = TekstNaLiczbe(e_.Liczby, EditWsp.Text());
      EditWsp.SetText(FormatujLiczbe(e_.Liczby, 4, std::isfinite(v) ? v : 0) + " m");
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
  };
  UpDownWsp.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditWsp.Text());
    if (!std::isfinite(v)) v = 0;
    EditWsp.SetText(FormatujLiczbe(e_.Liczby, 4, v + (b == ui::btNext ? 0.1 : -0.1)) + " m");
  };
  SpeedButtonWezly.OnClick = [this](ui::Component*) { ZmienMiejsce(); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Zapis do plików");
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAbort.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (!raz) {
      raz = true;
      Sufler(e_, "Zapis do plików");
    }
    EditWezly.SetFocus();
  };
}

void TFormPliki::Zachowaj() {
  if (!zapisane_) return;
  UstawieniaEksportuTekstowego u;
  u.KomentarzWezly = EditWezly.Text();
  u.KomentarzPrety = EditBelki.Text();
  u.KomentarzPlaskie = EditPlyty.Text();
  u.PlikWezly = EditPlikWezly.Text();
  u.PlikPrety = EditPlikBelki.Text();
  u.PlikPlaskie = EditPlikPlyty.Text();
  u.Obiekt = RadioButtonObiekt.Checked();
  u.Plyta = RadioButtonPlyta.Checked();
  u.Tarcza = RadioButtonTarcza.Checked();
  u.XZ = RadioButtonXZ.Checked();
  u.YZ = RadioButtonYZ.Checked();
  // At most 10 characters of the coordinate.
  std::string w = EditWsp.Text();
  std::size_t znaki = 0, i = 0;
  for (; i < w.size(); ++i)
    if ((static_cast<unsigned char>(w[i]) & 0xC0) != 0x80 && ++znaki > 10) break;
  u.Wspolrzedna = w.substr(0, i);
  *zapisane_ = u;
}

void TFormPliki::Rodzaj() {
  const TypModeluZadania typ = e_.TypModelu();
  // In a shell "Płyta" and "Tarcza" ask for the flat part: the settings are
  // kept and the dialog closes for the pick.
  if (typ == TypModeluZadania::Powloka && !fragment_ && (RadioButtonPlyta.Checked() || RadioButtonTarcza.Checked())) {
    Zachowaj();
    ProsbaOFragment = true;
    SetModalResult(ui::mrOk);
    return;
  }
  if (typ == TypModeluZadania::Powloka && RadioButtonRama.Checked()) {
    // A shell's bars alone.
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelPlyty), static_cast<ui::Control*>(&EditPlyty),
                           static_cast<ui::Control*>(&LabelPlikPlyty), static_cast<ui::Control*>(&EditPlikPlyty)})
      c->SetVisible(false);
    GroupBoxRodzaj.SetEnabled(false);
  }
  const bool obiekt = RadioButtonObiekt.Checked();
  const bool sciana = obiekt && typ == TypModeluZadania::Tarcza, plyta = obiekt && typ == TypModeluZadania::Plyta;
  GroupBoxPl.SetVisible(sciana);
  if (sciana && !RadioButtonYZ.Checked()) RadioButtonXZ.SetChecked(true);
  LabelWsp.SetCaption(plyta ? "Współrzędna Z" : RadioButtonYZ.Checked() ? "Współrzędna X" : "Współrzędna Y");
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelWsp), static_cast<ui::Control*>(&EditWsp),
                         static_cast<ui::Control*>(&UpDownWsp)})
    c->SetVisible(sciana || plyta);
}

void TFormPliki::ZmienMiejsce() {
  SaveDialog.InitialDir = platform::GetCurrentFolder();
  SaveDialog.Title = "Współrzędne węzłów";
  SaveDialog.FileName = "Wezly-" + e_.zadanie.Nazwa;
  SaveDialog.FilterIndex = 1;
  if (!SaveDialog.Execute()) return;
  std::string plik = SaveDialog.FileName;
  if (plik.size() < 4 || (plik.compare(plik.size() - 4, 4, ".txt") != 0 && plik.compare(plik.size() - 4, 4, ".TXT") != 0))
    plik += ".txt";
  EditPlikWezly.SetText(plik);
  const std::string f = Folder(plik);
  EditPlikBelki.SetText(f + "/Prety-" + e_.zadanie.Nazwa + ".txt");
  EditPlikPlyty.SetText(f + "/Plaskie-" + e_.zadanie.Nazwa + ".txt");
}

void TFormPliki::OK() {
  EksportTekstowy x;
  x.KomentarzWezly = EditWezly.Text();
  x.KomentarzPrety = EditBelki.Text();
  x.KomentarzPlaskie = EditPlyty.Text();
  x.PlikWezly = EditPlikWezly.Text();
  x.PlikPrety = EditPlikBelki.Text();
  x.PlikPlaskie = EditPlikPlyty.Text();
  x.Prety = EditBelki.Visible();
  x.Plaskie = EditPlyty.Visible();
  x.Obiekt = RadioButtonObiekt.Checked();
  x.PlaszczyznaYZ = RadioButtonYZ.Checked();
  const double c = TekstNaLiczbe(e_.Liczby, EditWsp.Text());
  x.Wspolrzedna = std::isfinite(c) ? c : 0;
  if (fragment_) {
    x.Fragment = true;
    x.FragmentJakoTarcza = RadioButtonTarcza.Checked();
    x.ElementyFragmentu = fragment_->ElementyFragmentu;
    std::copy(&fragment_->P[0][0], &fragment_->P[0][0] + 9, &x.P[0][0]);
    x.Prety = false;
    x.Obiekt = false;
  }
  auto nadpisac = [this](const std::string& plik, const char* tekst) {
    return !platform::FileExists(plik) || KomunikatEdytora(e_, "PYTANIE", tekst, "Zmienić?", "Tak", "Nie");
  };
  if (!nadpisac(x.PlikWezly, "Plik z węzłami już jest")) return;
  if (x.Prety && !nadpisac(x.PlikPrety, "Plik z prętami już jest")) return;
  if (x.Plaskie && !nadpisac(x.PlikPlaskie, "Plik z plaskimi już jest")) return;
  bool ok = ZapiszPlikTekstowy(x.PlikWezly, LinieWezlow(e_, x));
  if (ok && x.Prety) ok = ZapiszPlikTekstowy(x.PlikPrety, LiniePretow(e_, x));
  if (ok && x.Plaskie) ok = ZapiszPlikTekstowy(x.PlikPlaskie, LiniePlaskich(e_, x));
  if (!ok) {
    KomunikatEdytora(e_, "BŁĄD", "Nie można zapisać pliku", Folder(x.PlikWezly), "OK");
    return;
  }
  KomunikatEdytora(e_, "INFORMACJA",
                   x.Prety && x.Plaskie ? "Zapisano trzy pliki TXT do folderu:" : "Zapisano dwa pliki TXT do folderu:",
                   Folder(x.PlikWezly), "OK");
  static_cast<void>(platform::SetCurrentFolder(folder_));  // the folder restored; one gone meanwhile leaves the current one
  SetModalResult(ui::mrOk);
}

PlikiTekstoweOkna::PlikiTekstoweOkna(TFormDane& okno, Edytor& e)
    : PlikiPlaskich(&okno.EdycjaGeometrii->PopupMenuPlyty, "PlikiPlaskich", "Zapisz do plików"), okno_(okno), e_(e) {
  ui::PopupMenu& menu = okno.EdycjaGeometrii->PopupMenuPlyty;
  popupPoprzedni_ = menu.OnPopup;
  menu.OnPopup = [this](ui::Component* c) {
    if (popupPoprzedni_) popupPoprzedni_(c);
    const std::int32_t N = LiczbaZywychPlaskich(e_);
    PlikiPlaskich.SetVisible(N > 0 && (e_.zadanie.Naglowek.LiczbaPretow <= 0 || okno_.TylkoPlyty.Checked()));
  };
  PlikiPlaskich.OnClick = [this](ui::Component*) {
    e_.Edycja.PunktyWyboru.clear();
    okno_.KoniecTrybuEdycji(false, false);
    Otworz(nullptr);
  };
}

void PlikiTekstoweOkna::Otworz(const EksportTekstowy* fragment) {
  bool prosba = false;
  {
    TFormPliki d(e_, &zapisane_, fragment);
    okno_.PokazDialog(d);
    prosba = d.ProsbaOFragment;
  }
  e_.Edycja.FragmentPlaski = false;
  if (fragment) {
    // The part is written (or not): the pick is over.
    okno_.SpeedButtonZakoncz.Click();
    return;
  }
  if (prosba) {
    WybierzFragment();
    return;
  }
  okno_.KoniecTrybuEdycji(true, true);
}

// The flat part of a shell: three nodes span its plane, the plane elements
// lying in it wholly are the part (outlined while the dialog is open again).
void PlikiTekstoweOkna::WybierzFragment() {
  okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna("Wybierz płaski fragment", [this] {
    const auto punkty = e_.Edycja.PunktyWyboru;
    if (punkty.size() < 3) return;
    WykonajWybor(e_);
    std::vector<char> wPlaszczyznie(e_.WspolrzedneWezlow.size() + 1, 0);
    for (std::int32_t w : e_.ZbiorWyboru)
      if (w >= 1 && w < static_cast<std::int32_t>(wPlaszczyznie.size())) wPlaszczyznie[w] = 1;
    EksportTekstowy f;
    for (std::size_t k = 0; k < e_.ElementyPlaskie.size(); ++k) {
      const TElementPlaski& el = e_.ElementyPlaskie[k];
      if (el.Wezly[0] <= 0 || !ElementPlaskiWidoczny(e_, static_cast<std::int32_t>(k + 1))) continue;
      bool caly = true;
      for (std::int32_t w : el.Wezly)
        if (w != 0 && (w < 1 || w >= static_cast<std::int32_t>(wPlaszczyznie.size()) || !wPlaszczyznie[w])) caly = false;
      if (caly) f.ElementyFragmentu.push_back(static_cast<std::int32_t>(k + 1));
    }
    if (f.ElementyFragmentu.empty()) {
      e_.ZbiorWyboru.clear();
      KomunikatEdytora(e_, "UWAGA", "Nie wybrano elementów", "", "OK");
      return;
    }
    for (int i = 0; i < 3; ++i) f.P[i][0] = punkty[i].x, f.P[i][1] = punkty[i].y, f.P[i][2] = punkty[i].z;
    e_.ZbiorWyboru = f.ElementyFragmentu;
    e_.Edycja.FragmentPlaski = true;
    okno_.Przerysuj();
    Otworz(&f);
  });
}

namespace {

// A flat part of a shell written as a wall: the plane and its coordinate.
const ui::FormRegistration kRejestracjaPlikowTekstowych{"Tobrin6", "TFormPliki", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormPliki>(e, nullptr, nullptr);
    for (ui::Control* c : {static_cast<ui::Control*>(&f->GroupBoxPl), static_cast<ui::Control*>(&f->LabelWsp),
                           static_cast<ui::Control*>(&f->EditWsp), static_cast<ui::Control*>(&f->UpDownWsp)})
      c->SetVisible(true);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
