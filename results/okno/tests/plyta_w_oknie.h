#pragma once
// The results window opened on a plate task solved by the real Kalder6:
// the window driven headless, its message dialogs answered and recorded,
// the recording canvas of its picture and the legend panel read back.
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/porady_listy.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/rysunki/rysunek.h"
#include "results/tests/plyta_navier.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/canvas_image.h"
#include "ui/canvas_recording.h"
#include "ui/skrypt.h"

namespace qd6::droga {

// A number as the legend writes it (decimal comma).
inline double Liczba(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  return std::strtod(s.c_str(), nullptr);
}

// The lines of a summary window's list without the margin blanks the list
// buffer adds (one blank before, the blanks after).
template <class Zestawienie>
std::vector<std::string> LinieZestawienia(Zestawienie& z) {
  std::vector<std::string> linie;
  for (int i = 0; i < z.ListBox.Items().Count(); ++i) {
    std::string t = z.ListBox.Items()[i];
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    while (t.size() > 1 && t.back() == ' ') t.pop_back();
    linie.push_back(t);
  }
  return linie;
}

inline bool WWielokacie(const std::vector<ui::TPoint>& w, double x, double y) {
  bool wewnatrz = false;
  for (std::size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) {
    const double xi = w[i].X, yi = w[i].Y, xj = w[j].X, yj = w[j].Y;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) wewnatrz = !wewnatrz;
  }
  return wewnatrz;
}

class PlytaWOknie : public TestPlytyNaviera {
 protected:
  using TFormWyniki = wyniki::TFormWyniki;
  void SetUp() override {
    TestPlytyNaviera::SetUp();
    ::setenv("QD6_UI", "headless", 1);
    ::unsetenv("QD6_SCRIPT");
    ::setenv("QD6_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
    ui::Script::Reset();
    ui::App().ResetTerminated();
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (OdpowiedzNaKomunikat(f)) return;
      // The plate's RC data with the dialog's defaults.
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelb*>(&f)) d->ButtonOK.Click();
    };
  }
  // The program's message dialog recorded and answered: its first button,
  // or a question's second ("Tak") while `tak` is set. False for another form.
  bool OdpowiedzNaKomunikat(ui::Form& f) {
    auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f);
    if (!m) return false;
    komunikaty.push_back(m->PanelOpis.Caption());
    linie2.push_back(m->Label1.Visible() ? m->Label1.Caption() : std::string());
    if (tak && m->SpeedButtonNie.Visible())
      m->SpeedButtonNie.Click();
    else
      m->SpeedButtonOK.Click();
    return true;
  }
  // Every dialog of class D goes to `praca` (none set: `brak` answers it),
  // counted in `licznik`; the handler set before still sees every form
  // first (the message dialogs).
  template <class D>
  void PrzechwytujDialog(int& licznik, std::function<void(D&)>& praca, void (*brak)(D&)) {
    auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [dalej, &licznik, &praca, brak](ui::Form& f) {
      dalej(f);
      if (auto* d = dynamic_cast<D*>(&f)) {
        ++licznik;
        if (praca) praca(*d);
        else brak(*d);
      }
    };
  }
  void TearDown() override {
    okno.reset();
    ui::App().ModalHandler = nullptr;
    ui::App().ResetTerminated();
    TestPlytyNaviera::TearDown();
  }
  // The solved plate opened in the results window.
  TFormWyniki& Otworz(bool rozwiaz = true) {
    if (rozwiaz) {
      Plyta();
      Licz();
    }
    wyniki::NowyStan();
    wyniki::NoweOtoczenieDialogow(wyniki::Stan());
    okno = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Test").string()});
    okno->SetVisible(true);
    // The plate seen from above, as a user turns the view ("Rzut na XY").
    okno->MenuWidoku->RzutNaXY.Click();
    return *okno;
  }
  decltype(auto) P_() { return TestPlytyNaviera::P(); }
  // The simply supported plate of the road tests whose elements (i, j)
  // for which `podwojny` holds carry a second layer of the same concrete
  // 0,1 m thick (thickness group 2), under the weight of both layers,
  // solved by the real Kalder6.
  void PlytaPodwojna(const std::function<bool(int i, int j)>& podwojny) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    TGrubosc g1{}, g2{};
    g1.h = kH;
    g2.h = 0.1;
    ASSERT_EQ(P_().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g1, g2}), StanPliku::Ok);
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i)
        if (podwojny(i, j)) {
          TElementPlaski& e = el[static_cast<std::size_t>(j * kN + i)];
          e.Material2 = 1;
          e.Grubosc2 = 2;
        }
    ASSERT_NO_FATAL_FAILURE(PodpartaPodCiezarem(wezly, el));
  }
  // The square plate of kN × kN elements written with every edge node
  // simply supported, under its self-weight, solved by the real Kalder6.
  void PodpartaPodCiezarem(const std::vector<TWezel>& wezly, const std::vector<TElementPlaski>& el) {
    auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i)
        if (i == 0 || j == 0 || i == kN || j == kN) podpory.push_back(Podpora(W(i, j), 1, {2}));
    Zapisz(9, wezly, {}, el, podpory);
    TylkoCiezar("Ciężar własny");
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The free plate on a homogeneous half-space (E = 20 MPa, ν = 0,3,
  // γ = 18 kN/m³) under every one of its elements, solved, opened, "M"
  // down; with `dwaWarianty` the weight and half of it variable.
  void PlytaNaPolprzestrzeni(bool dwaWarianty = false) {
    H().RodzajPodloza = 2;
    ASSERT_NO_FATAL_FAILURE(Plyta(kN, false));
    if (dwaWarianty) StalyIZmienny(2);
    TPodloze typ{};
    typ.Numer = 1;
    typ.C = 20;
    typ.Wartosc52 = 0.3f;
    typ.CiezarObjetosciowy = 18;
    ASSERT_EQ(P_().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(kN * kN);
    for (int e = 0; e < kN * kN; ++e) egr[static_cast<std::size_t>(e)].Element = e + 1, egr[static_cast<std::size_t>(e)].Opis = 1;
    ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    // The start's question whether the plate is a foundation slab.
    komunikaty.clear();
    PelneMenu();
    ASSERT_TRUE(okno->SpeedButtonGrunt.Visible());
  }
  // The same free plate on a layered subsoil: profile 1 of two layers,
  // E = `e1` MPa down to 3 m and E = `e2` down to 10 m below the excavation
  // bottom (both ν = 0,3, γ = 18 kN/m³; with `e2` = 0 one layer of `e1`
  // down to 10 m), under every element, and a stiffer profile 2
  // (E = 40 MPa) that no element uses; the springs found by the solver's
  // iteration, which may report that it stopped short of the accuracy
  // asked; opened, "M" down.
  void PlytaNaWarstwach(float e1 = 20, float e2 = 0) {
    H().RodzajPodloza = 1;
    ASSERT_NO_FATAL_FAILURE(Plyta(kN, false));
    std::vector<TPodloze> tgr;
    auto warstwa = [&tgr](int opis, float E, float dno) {
      TPodloze t{};
      t.Numer = static_cast<std::uint8_t>(opis);
      t.C = E;
      t.Wartosc52 = 0.3f;
      t.Wartosc56 = dno;
      t.CiezarObjetosciowy = 18;
      tgr.push_back(t);
    };
    if (e2 > 0) {
      warstwa(1, e1, 3);
      warstwa(1, e2, 10);
    } else {
      warstwa(1, e1, 10);
    }
    warstwa(2, 40, 10);
    ASSERT_EQ(P_().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(kN * kN);
    for (int e = 0; e < kN * kN; ++e) egr[static_cast<std::size_t>(e)].Element = e + 1, egr[static_cast<std::size_t>(e)].Opis = 1;
    ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    OpcjeObliczen(RodzajObliczenZadania::StatykaLiniowa, 20, "0,01");
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    const auto k = Kalder6("answer \"Dokładność rozwiązania\" OK\n");
    ASSERT_EQ(k.kod, 0) << k.bledy;
    Otworz(false);
    komunikaty.clear();
    PelneMenu();
    ASSERT_TRUE(okno->SpeedButtonGrunt.Visible());
  }
  // "M" down, as a user asks for the full surface menus (isolines, views,
  // diagrams and courses are offered only there).
  void PelneMenu() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  }
  // The picture painted by the results program's painter into an
  // offscreen image of the picture's size, as the bitmap and print outputs
  // paint it.
  QImage ObrazRysunku() {
    wyniki::Wyniki& w = wyniki::Stan();
    QImage obraz(w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    ui::ImageCanvas c(&obraz);
    wyniki::RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    return obraz;
  }
  // The results' position of the model's node n.
  static std::int32_t Pozycja(int n) { return wyniki::Stan().IndeksyWezlow.at(static_cast<std::size_t>(n)); }
  // A window dragged about the screen points of the model's nodes a and b,
  // 3 pixels wider on every side.
  void OknoWezlow(int a, int b) {
    const auto& E = wyniki::Stan().Rysunek.PunktyEkranu;
    const ui::TPoint p = E.at(static_cast<std::size_t>(Pozycja(a) - 1)), q = E.at(static_cast<std::size_t>(Pozycja(b) - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(p.X, q.X) - 3, std::min(p.Y, q.Y) - 3);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(p.X, q.X) + 3, std::max(p.Y, q.Y) + 3);
  }
  ui::RecordingCanvas& Rysunek() { return dynamic_cast<ui::RecordingCanvas&>(okno->PaintBoxSzkic.Canvas()); }
  // The plane elements (numbers 1..) whose centre carries the small square
  // of a pick mark in the picture painted afresh; `najwyzej` the last
  // element looked at (0: all).
  std::vector<std::int32_t> ElementyZeZnakiem(std::int32_t najwyzej = 0) {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    const auto& S = wyniki::Stan().Rysunek.SrodkiPlaskichEkranu;
    const std::size_t n = najwyzej > 0 ? std::min(S.size(), static_cast<std::size_t>(najwyzej)) : S.size();
    const auto kwadraty = Rysunek().OfKind(ui::DrawKind::Rectangle);
    std::vector<std::int32_t> e;
    for (std::size_t i = 0; i < n; ++i)
      for (const ui::DrawOp* op : kwadraty)
        if (std::abs((op->Rect.Left + op->Rect.Right) / 2 - S[i].X) <= 1 &&
            std::abs((op->Rect.Top + op->Rect.Bottom) / 2 - S[i].Y) <= 1 && op->Rect.Right - op->Rect.Left < 20) {
          e.push_back(static_cast<std::int32_t>(i + 1));
          break;
        }
    return e;
  }
  wyniki::PowierzchnieOkna& P() { return *okno->Powierzchnie; }
  // The component buttons of PanelSklad offered (caption and hint), those
  // of them down, and a click on the offered one of a caption.
  std::vector<std::pair<std::string, std::string>> Oferowane() {
    std::vector<std::pair<std::string, std::string>> p;
    for (const auto& b : P().PrzyciskiSkladowych)
      if (b->Visible()) p.push_back({b->Caption(), b->Hint()});
    return p;
  }
  std::vector<std::string> Wcisniete() {
    std::vector<std::string> d;
    for (const auto& b : P().PrzyciskiSkladowych)
      if (b->Visible() && b->Down()) d.push_back(b->Caption());
    return d;
  }
  void Kliknij(const std::string& napis) {
    for (const auto& b : P().PrzyciskiSkladowych)
      if (b->Visible() && b->Caption() == napis) return b->Click();
    ADD_FAILURE() << "no button " << napis;
  }
  // The screen point of the plate point (x, y): bilinear between the screen
  // points of the nodes of its element, on the deflected model when the
  // layer is drawn over it.
  ui::TPoint Ekran(double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    const auto& E = w.Warstwa.ModelUgiety && !w.Rysunek.PunktyEkranuUgiete.empty() ? w.Rysunek.PunktyEkranuUgiete
                                                                                  : w.Rysunek.PunktyEkranu;
    const double h = kA / kN;
    const int i = std::min(kN - 1, static_cast<int>(x / h)), j = std::min(kN - 1, static_cast<int>(y / h));
    const double s = x / h - i, t = y / h - j;
    auto W = [&](int a, int b) { return E[static_cast<std::size_t>(b * (kN + 1) + a)]; };
    const double X = (1 - s) * (1 - t) * W(i, j).X + s * (1 - t) * W(i + 1, j).X + s * t * W(i + 1, j + 1).X +
                     (1 - s) * t * W(i, j + 1).X;
    const double Y = (1 - s) * (1 - t) * W(i, j).Y + s * (1 - t) * W(i + 1, j).Y + s * t * W(i + 1, j + 1).Y +
                     (1 - s) * t * W(i, j + 1).Y;
    return {static_cast<int>(std::lround(X)), static_cast<int>(std::lround(Y))};
  }
  // The fill colour last painted over a screen point, or -1.
  long long KolorW(ui::TPoint p) {
    long long k = -1;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      if (WWielokacie(op->Points, p.X + 0.5, p.Y + 0.5)) k = static_cast<long long>(op->Brush.Color);
    return k;
  }
  // The legend's labels top down and its swatches' colours.
  std::vector<double> Granice() {
    std::vector<double> g;
    for (const auto& l : P().EtykietyM)
      if (l->Visible()) g.push_back(Liczba(l->Caption()));
    return g;
  }

  // The value of the read-out label line that begins with `przedrostek`
  // and ends with `jednostka` (the pick's end paints the picture more than
  // once); NaN when there is none or two different ones.
  double Wartosc(const std::string& przedrostek, const std::string& jednostka) {
    std::set<std::string> znalezione;
    for (const std::string& t : Rysunek().Texts())
      if (t.rfind(przedrostek, 0) == 0 && t.size() > jednostka.size() &&
          t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) == 0)
        znalezione.insert(t);
    if (znalezione.size() != 1) return std::nan("");
    const std::string& t = *znalezione.begin();
    return Liczba(t.substr(przedrostek.size(), t.size() - przedrostek.size() - jednostka.size()));
  }
  // A small window about the centre of plane element e picks it.
  void Wybierz(int e) {
    const ui::TPoint s = wyniki::Stan().Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 3, s.Y - 3);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 3, s.Y + 3);
  }

  // A click of the left button at p.
  void Klik(ui::TPoint p) {
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X, p.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X, p.Y);
  }
  // The node at (x, y) of the plane (its position, from 1; 0 none), and a
  // click on it in the picture.
  static int WezelW(double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    for (int i = 1; i <= w.LiczbaWezlow(); ++i)
      if (std::hypot(w.WspolrzedneWezlow[i - 1][0] - x, w.WspolrzedneWezlow[i - 1][1] - y) < 1e-6) return i;
    return 0;
  }
  void KliknijWezel(double x, double y) {
    const int n = WezelW(x, y);
    ASSERT_GT(n, 0);
    Klik(wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)));
  }
  // The arrows of the courses standing on the horizontal screen line at
  // height y: vertical strokes starting on it, by their x; the signed
  // length in pixels upwards.
  std::map<int, int> StrzalkiNaLinii(int y) {
    std::map<int, int> s;
    for (const ui::DrawOp& op : Rysunek().Ops()) {
      if (op.Kind != ui::DrawKind::LineTo || op.Points.size() != 2) continue;
      const ui::TPoint a = op.Points[0], b = op.Points[1];
      if (a.Y == y && b.X == a.X && b.Y != a.Y) s[a.X] = a.Y - b.Y;
    }
    return s;
  }

  // The task's one load case of node forces, its design factors 1.
  void SchematSilWezlowych(const std::string& nazwa) {
    TSchematObciazen s = Schemat();
    s.Nazwa.Ustaw(nazwa);
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
  }
  // A uniform load q [kN/m²] on the kN x kN mesh of the plate as node
  // forces down Z: each node the quarters of the elements around it, and
  // `dodatek`(i, j) [kN] more at node (i, j) when given.
  static std::vector<TSilaSkupiona> SilyUdzialow(double q,
                                                 const std::function<double(int, int)>& dodatek = nullptr) {
    const double h = kA / kN;
    std::vector<TSilaSkupiona> sily;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i) {
        const double udzial = (i == 0 || i == kN ? 0.5 : 1.0) * (j == 0 || j == kN ? 0.5 : 1.0);
        const double F = q * h * h * udzial + (dodatek ? dodatek(i, j) : 0.0);
        sily.push_back(Sila(j * (kN + 1) + i + 1, {0, 0, static_cast<float>(-F)}));
      }
    return sily;
  }
  // The task's one subsoil type: Winkler springs of k [MPa/m] normal to
  // the bed and, with `styczne`, as stiff along it.
  void TypPodloza(double k, bool styczne = false) {
    TPodloze typ{};
    typ.Numer = 1;
    typ.Styczne = styczne ? 1 : 0;
    typ.C = static_cast<float>(k);
    if (styczne) typ.Wartosc52 = static_cast<float>(k);
    ASSERT_EQ(P_().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
  }
  // A pattern file of one colour, 8 x 8 pixels.
  static void ZapiszWzor(const std::filesystem::path& plik, ui::Color kolor) {
    std::filesystem::create_directories(plik.parent_path());
    ui::Bitmap b(8, 8);
    b.Canvas().Brush.Color = kolor;
    b.Canvas().FillRect({0, 0, 8, 8});
    ASSERT_TRUE(b.SaveToFile(plik.string()));
  }

  // The list windows opened from here saved through their "Zapisz" under
  // `plik` in the task's folder and confirmed; the lines of the last file
  // kept in `zapisane`.
  void ZapisujListy(const std::string& plik) {
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat, plik](ui::Form& form) {
      auto* l = dynamic_cast<wyniki::TFormListy*>(&form);
      if (!l) return komunikat(form);
      zapisane = wyniki::LinieZapisanejListy(*l, (folder_ / plik).string());
      l->ButtonOK.Click();
    };
  }
  // The words of a line.
  static std::vector<std::string> Slowa(const std::string& t) {
    std::istringstream in(t);
    std::vector<std::string> v;
    for (std::string x; in >> x;) v.push_back(x);
    return v;
  }
  // The list windows opened from here: their caption, headings and the
  // words of each line of both boxes, read and confirmed with OK.
  // The window "Obwiednia" of the envelope's components answered by
  // `odpowiedz`, after its shown components are noted; the lists it opens
  // caught (caption, headings and word rows, one entry each).
  struct ListaSkladnikow {
    std::string tytul;
    std::vector<std::string> naglowki;
    std::vector<std::vector<std::string>> wiersze;
  };
  void ChwytajSkladnikiObwiedni(const std::function<void(wyniki::TFormNumeryZ&)>& odpowiedz) {
    ChwytajListy();
    auto listyOkna = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, listyOkna, odpowiedz](ui::Form& forma) {
      auto* z = dynamic_cast<wyniki::TFormNumeryZ*>(&forma);
      if (!z) {
        listyOkna(forma);
        if (dynamic_cast<wyniki::TFormListy*>(&forma)) listySkladnikow.push_back({tytul, naglowki, wiersze});
        return;
      }
      ++oknaSkladnikow;
      skladoweObwiedni.clear();
      for (ui::RadioButton* r : {&z->RadioButtonX, &z->RadioButtonY, &z->RadioButtonZ, &z->RadioButtonXx,
                                 &z->RadioButtonYy, &z->RadioButtonZz})
        if (r->Visible()) skladoweObwiedni.push_back(r->Caption());
      odpowiedz(*z);
    };
  }
  std::vector<ListaSkladnikow> listySkladnikow;
  std::vector<std::string> skladoweObwiedni;
  int oknaSkladnikow = 0;
  void ChwytajListy() {
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& form) {
      auto* l = dynamic_cast<wyniki::TFormListy*>(&form);
      if (!l) return komunikat(form);
      tytul = l->Lista.Tytul;
      dwieListy = l->Lista.DwieListy;
      naglowki.clear();
      for (int c = 0; c < l->Lista.LiczbaKolumn; ++c) naglowki.push_back(l->Lista.Naglowki[static_cast<std::size_t>(c)]);
      for (auto [linie, slowa] : {std::pair{&l->Lista.Max, &wiersze}, std::pair{&l->Lista.Min, &wierszeMin}}) {
        slowa->clear();
        for (const std::string& t : *linie) {
          std::istringstream in(t);
          std::vector<std::string> z;
          for (std::string x; in >> x;) z.push_back(x);
          slowa->push_back(z);
        }
      }
      l->ButtonOK.Click();
    };
  }
  // The square as a shell (model type 10), simply supported along its
  // edges (in-plane held at two corners, the drilling turn everywhere), the
  // weight permanent and half of it variable.
  void PowlokaNaKrawedziach() {
    ASSERT_NO_FATAL_FAILURE(PowlokaPodparta());
    StalyIZmienny(2);
  }
  // The line of a full moment read-out led by mx` at (1.75, 1.25) in a
  // common system whose x axis makes cos a = c, sin a = s with the global
  // one, the variable case on (1.5 times the weight): the sum and the
  // determinant of the moments are Navier's (they do not depend on the
  // axes), and mx` = Mx cos²a + My sin²a ± Mxy sin 2a (the sign by the
  // convention of the twisting moment), far from the element's own Mx.
  static void MomentyWUkladzie(const std::vector<std::string>& a, double c, double s, double odWlasnegoMx) {
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], "mx`");
    const MomentyNaviera n = Navier(1.75, 1.25);
    const double mx = Liczba(a[2]), my = Liczba(a[3]), ms = Liczba(a[4]);
    const double k = 1.5, tol = 0.05 * k * std::max(n.Mx, n.My);
    EXPECT_NEAR(mx + my, k * (n.Mx + n.My), 2 * tol);
    EXPECT_NEAR(mx * my - ms * ms, k * k * (n.Mx * n.My - n.Mxy * n.Mxy), 2 * tol * k * std::max(n.Mx, n.My));
    const double obrocony = n.Mx * c * c + n.My * s * s, skret = std::fabs(n.Mxy) * 2 * s * c;
    ASSERT_GT(skret, 0.2 * obrocony) << "the twisting moment must show";
    EXPECT_GT(std::fabs(mx - k * n.Mx), odWlasnegoMx * tol) << "listed in the element's axes";
    EXPECT_TRUE(std::fabs(mx - k * (obrocony + skret)) < tol || std::fabs(mx - k * (obrocony - skret)) < tol)
        << mx << " vs " << k * (obrocony + skret) << " or " << k * (obrocony - skret);
  }
  // Two load variants along axis `os`: the whole weight permanent and half
  // of it variable, their multipliers 1.
  void StalyIZmienny(int os) {
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.Nazwa.Ustaw("Ciężar własny");
    s1.Grawitacja[os] = -1;
    s2.Nazwa.Ustaw("Użytkowe");
    s2.Grawitacja[os] = -0.5;
    s2.Atrybut = Zmienny;
    for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
    Schematy({s1, s2});
  }
  // The map of the in-plane stresses a click draws: its title and not
  // `inny`, and the colours of classes `lewa` and `prawa` of `skala` (the
  // scale as the click left it when none is given) at the midpoints of the
  // plate's left and right halves. The scale after the click is returned.
  std::array<ui::Color, 21> MapaPolowek(const std::function<void()>& klik, const char* tytul, const char* inny, int lewa,
                                        int prawa, const std::array<ui::Color, 21>* skala = nullptr) {
    const ui::TPoint L = Ekran(kA * 0.25, kA * 0.5), R = Ekran(kA * 0.75, kA * 0.5);
    Rysunek().Clear();
    klik();
    EXPECT_TRUE(Rysunek().FindText(tytul));
    EXPECT_FALSE(Rysunek().FindText(inny));
    const std::array<ui::Color, 21> po = wyniki::Stan().Plaskie.KoloryMapy;
    const std::array<ui::Color, 21>& k = skala ? *skala : po;
    EXPECT_NE(k[static_cast<std::size_t>(lewa)], k[static_cast<std::size_t>(prawa)]);
    EXPECT_EQ(KolorW(L), static_cast<long long>(k[static_cast<std::size_t>(lewa)]));
    EXPECT_EQ(KolorW(R), static_cast<long long>(k[static_cast<std::size_t>(prawa)]));
    return po;
  }
  // The single at byte `offset` of the task header on disk (-1 when it
  // cannot be read), and written there.
  float SingleNaglowkaNaDysku(std::streamoff offset) const {
    std::ifstream f(folder_ / "Test.OGL", std::ios::binary);
    char b[4] = {};
    f.seekg(offset);
    float v = -1;
    if (f.read(b, 4)) std::memcpy(&v, b, 4);
    return v;
  }
  void UstawSingleNaglowkaNaDysku(std::streamoff offset, float v) {
    std::fstream f(folder_ / "Test.OGL", std::ios::binary | std::ios::in | std::ios::out);
    char b[4];
    std::memcpy(b, &v, 4);
    f.seekp(offset);
    f.write(b, 4);
  }
  std::unique_ptr<TFormWyniki> okno;
  std::vector<std::string> komunikaty;
  std::vector<std::string> linie2;  // the second lines of the messages, in step
  bool tak = false;
  std::string tytul;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze, wierszeMin;
  bool dwieListy = false;
  std::vector<std::string> zapisane;
};


}  // namespace qd6::droga
