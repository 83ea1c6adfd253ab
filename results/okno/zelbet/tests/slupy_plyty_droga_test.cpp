// "Słupy w płycie" on the road: the 6 × 6 m plate of the road tests
// (10 kN/m² of its own weight, 360 kN in all) resting on four columns at
// its corners, solved by the real Kalder6 through the editor's calculate
// path. The design menu's item is clicked, the column's node clicked on the
// picture, the column's data dialog confirmed with OK and the place read
// back from the task's .ZBB. By symmetry each column carries 360/4 = 90 kN.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_belki.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/zelbet/dane_slupa_plyty.h"
#include "results/okno/zelbet/dialogi_slupa_plyty.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/zelbet/dialog_obciazen_miejsca.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

using wyniki::TFormDaneZelbS_EN;

// C30/37 on quartz aggregate: Ecm = 22·(38/10)^0,3 GPa, in whole MPa.
const double kEcmC30 = std::trunc(22000 * std::pow(3.8, 0.3));

class SlupyPlyty : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (OdpowiedzNaKomunikat(f)) return;
      if (auto* o = dynamic_cast<wyniki::TFormOtulenia_R*>(&f)) return o->ButtonOK.Click();
      if (auto* o = dynamic_cast<wyniki::TFormWarStopy*>(&f)) {
        ++obciazenia;
        if (obciazenie) obciazenie(*o);
        if (o->GetModalResult() == 0) o->ButtonOK.Click();
        return;
      }
      if (auto* s = dynamic_cast<TFormDaneZelbS_EN*>(&f)) {
        ++dialogi;
        if (slup) slup(*s);
        if (s->GetModalResult() == 0) s->ButtonOK.Click();
        if (s->GetModalResult() == 0) s->ButtonAnuluj.Click();
        return;
      }
      if (auto* z = dynamic_cast<wyniki::TFormListaSt*>(&f)) {
        raport = LinieZestawienia(*z);
        return z->ButtonOK.Click();
      }
      if (auto* l = dynamic_cast<wyniki::TFormSilyNaSlup*>(&f)) {
        lista.clear();
        for (int i = 0; i < l->ListBox1.Items().Count(); ++i) lista.push_back(l->ListBox1.Items()[i]);
        return l->ButtonOK.Click();
      }
      if (auto* p = dynamic_cast<wyniki::TFormPrzekroj*>(&f)) {
        if (przekroj) przekroj(*p);
        if (p->GetModalResult() == 0) p->ButtonOK.Click();
        return;
      }
      ADD_FAILURE() << "unexpected form " << f.ClassName();
    };
  }

  // The column type under the plate: 40 × 40 cm (or `bok`), L high, hinged
  // at the top and bottom as asked, of modulus E.
  static TTypPodpory Slup(double E, double L, bool gora, bool dol, double bok = 0.4) {
    TTypPodpory t{};
    t.Nazwa.Ustaw("Słup S1 pod stropem");
    t.Rodzaj = TRodzajPodpory::Slup;
    t.DolnyModul = E;
    t.DolnaWysokosc = L;
    t.DolnyWymiarX = t.DolnyWymiarY = bok;
    t.DolnyPrzegubGora = gora ? 1 : 0;
    t.DolnyPrzegubDol = dol ? 1 : 0;
    return t;
  }
  // The plate on its four corner columns of type t, solved and opened.
  // With `obwiednia` two variants (the weight permanent, half of it
  // variable) and the envelope shown.
  void PlytaNaSlupach(const TTypPodpory& t, bool obwiednia = false) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    TTypPodpory zwykly{};
    zwykly.Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{zwykly, t}), StanPliku::Ok);
    std::vector<TPodpora> podpory;
    // Held along z and about x and y: the column's springs act there.
    for (int n : Narozniki()) podpory.push_back(Podpora(n, 2, {2, 3, 4}));
    Zapisz(9, wezly, {}, el, podpory);
    if (obwiednia) {
      StalyIZmienny(2);
    } else {
      TylkoCiezar("Ciężar własny");
    }
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    if (obwiednia) {
      okno->SpeedButtonObwiednia.Click();
      ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
    }
    komunikaty.clear();
  }
  static std::vector<int> Narozniki() { return {1, kN + 1, kN * (kN + 1) + 1, (kN + 1) * (kN + 1)}; }
  // "Słupy w płycie" clicked and the column at model node n clicked on.
  void ProjektujSlup(int n) {
    okno->MenuWym.WymSlupa.Click();
    const auto& E = wyniki::Stan().Rysunek.PunktyEkranu;
    Klik(E.at(static_cast<std::size_t>(Pozycja(n) - 1)));
  }
  std::vector<TZbrojenieBelki> Zbb() const {
    std::vector<TZbrojenieBelki> z;
    const PlikZadania p((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki));
    if (p.Istnieje()) { EXPECT_EQ(p.CzytajWszystkie(z), StanPliku::Ok); }
    return z;
  }
  // The reaction of the support at node n in variant 1, read from .SWR.
  TWynikReakcji Reakcja(int n) const {
    std::vector<TWynikReakcji> r;
    EXPECT_EQ(PlikZadania((folder_ / "Test.SWR").string(), sizeof(TWynikReakcji)).CzytajWszystkie(r), StanPliku::Ok);
    for (const TWynikReakcji& z : r)
      if (z.Wezel == n) return z;
    ADD_FAILURE() << "no reaction at " << n;
    return {};
  }
  void Odmowa(const TTypPodpory& typ, const std::string& komunikat);
  static void Pisz(ui::Edit& e, const std::string& tekst) {
    e.SetText("");
    for (char ch : tekst) e.OwnerForm()->PressKey(&e, 0, 0, static_cast<unsigned char>(ch));
    e.OwnerForm()->PressKey(&e, 0, 0, 13);
  }
  int dialogi = 0, obciazenia = 0;
  std::function<void(wyniki::TFormWarStopy&)> obciazenie;
  std::function<void(TFormDaneZelbS_EN&)> slup;
  std::function<void(wyniki::TFormPrzekroj&)> przekroj;
  std::vector<std::string> raport;
  std::vector<std::string> lista;
};

TEST_F(SlupyPlyty, WahaczowyBierzeCwiercCiezaruIMomentZMimosrodu) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  const int n = (kN + 1) * (kN + 1);
  EXPECT_NEAR(Reakcja(n).Reakcje[2], 90, 0.01);
  ProjektujSlup(n);
  EXPECT_EQ(dialogi, 1) << "a new place opens its data first";
  EXPECT_EQ(komunikaty, std::vector<std::string>{});
  const std::vector<TZbrojenieBelki> z = Zbb();
  ASSERT_EQ(z.size(), 1u);
  const TZbrojenieBelki& r = z[0];
  EXPECT_EQ(r.Rodzaj, TRodzajMiejscaZbrojenia::Slup);
  EXPECT_EQ(r.WezelSlupa, n);
  EXPECT_EQ(r.PodporaSlupa, 4);
  EXPECT_EQ(r.NumerOpisu, 2);
  EXPECT_EQ(r.KlasaBetonu, 5);
  EXPECT_DOUBLE_EQ(r.Fck, 30);
  EXPECT_EQ(r.Ksztalt, 1);
  EXPECT_DOUBLE_EQ(r.B, 40);
  EXPECT_DOUBLE_EQ(r.H, 40);
  EXPECT_DOUBLE_EQ(r.Dlugosc, 3);
  EXPECT_DOUBLE_EQ(r.WspolczynnikWyboczeniaX, 1);
  EXPECT_DOUBLE_EQ(r.RamieScinania, 3);
  EXPECT_NEAR(r.Mimosrod, 0.02, 1e-12);  // max(20 mm, 400/30, 3000/400)
  EXPECT_NEAR(r.GruboscPlyty, kH, 1e-12);
  EXPECT_EQ(r.NieudanyWymiar, 0);
  EXPECT_EQ(r.BezMomentowZPlyty, 1) << "hinged at the top: the plate gives no moment";
  // Designed for N = 90 kN and M = 90·0,02 = 1,8 kNm, constant over the
  // height (hinged at both ends): six sections of 0,5 m.
  const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
  ASSERT_EQ(P.size(), 7u);
  for (const auto& p : P) {
    EXPECT_NEAR(p.NMax, 90, 0.01);
    EXPECT_NEAR(std::fabs(p.MDuzy), 1.8, 0.001);
  }
  EXPECT_TRUE(okno->SpeedButtonZakoncz.Visible());
  // The same forces over the height give the same bars at both ends: one
  // read-out plaque, at height 0, of 200 × 200.
  std::vector<std::tuple<double, int, int>> plakietki;
  for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == wyniki::kOdczytMiejscaZelbetowego) plakietki.emplace_back(m.Polozenie, m.SzerokoscEtykiety, m.WysokoscEtykiety);
  EXPECT_EQ(plakietki, (std::vector<std::tuple<double, int, int>>{{0.0, 200, 200}}));
}

// A slender column: 25 × 25 cm, 6 m, hinged at both ends (l0 = 6 m), under
// the same 90 kN. λ = 6/(0,25/√12) = 83,1 passes λlim of EN 1992-1-1
// (5.13N) with A 0,7, B 1,1, C 0,7: n = 90/(0,0625·30/1,4·1000) = 0,0672,
// λlim = 10,78/√0,0672 = 41,6. The nominal curvature of 5.8.8 with Kr = Kφ
// = 1: d = 250 − 38 = 212 mm, 1/r = (435/200000)/(0,45·0,212) = 0,022799
// 1/m, e2 = 0,022799·6²/10 = 0,08208 m, M2 = 90·0,08208 = 7,387 kNm over
// the first-order 90·0,02 = 1,8 kNm (e0 holds the imperfection 6/400):
// 9,187 kNm at every section. The 40 × 40 cm column of 3 m above (λ 26,
// λlim 66,5) keeps its 1,8 kNm.
TEST_F(SlupyPlyty, SmuklySlupDostajeMomentDrugiegoRzedu) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 6, true, true, 0.25)));
  const int n = (kN + 1) * (kN + 1);
  ProjektujSlup(n);
  ASSERT_EQ(Zbb().size(), 1u);
  const TZbrojenieBelki& r = wyniki::Stan().ProjektMiejscaPreta.Rekord;
  EXPECT_NEAR(r.Mimosrod, 0.02, 1e-12);
  const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
  ASSERT_EQ(P.size(), 13u);
  for (const auto& p : P) {
    EXPECT_NEAR(p.NMax, 90, 0.01);
    EXPECT_NEAR(std::fabs(p.MDuzy), 9.187, 0.01);
  }
  EXPECT_NEAR(wyniki::MomentDrugiegoRzeduSlupa(r, 90, 25), 7.387, 0.002);
}

TEST_F(SlupyPlyty, UtwierdzonyPrzejmujeMomentZPlytyIZbrojenieJakBlok) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, false, false)));
  const int n = 1;
  const TWynikReakcji R = Reakcja(n);
  EXPECT_NEAR(R.Reakcje[2], 90, 0.01);
  ASSERT_GT(std::fabs(R.Reakcje[3]), 1) << "a fixed column holds the corner's turn " << R.Reakcje[0] << " "
                                        << R.Reakcje[1] << " " << R.Reakcje[2] << " " << R.Reakcje[3] << " "
                                        << R.Reakcje[4] << " " << R.Reakcje[5];
  ProjektujSlup(n);
  ASSERT_EQ(Zbb().size(), 1u);
  const TZbrojenieBelki& r = wyniki::Stan().ProjektMiejscaPreta.Rekord;
  EXPECT_DOUBLE_EQ(r.WspolczynnikWyboczeniaX, 0.5);
  EXPECT_NEAR(r.RamieScinania, 2.1, 1e-12);
  const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
  ASSERT_EQ(P.size(), 7u);
  // The top moments are the reactions' with the sign turned; at the foot
  // −0,5 of them.
  EXPECT_NEAR(P[0].MMax, -R.Reakcje[3], 1e-6);
  EXPECT_NEAR(P[0].MMin, -R.Reakcje[4], 1e-6);
  EXPECT_NEAR(P[6].MMax, 0.5 * R.Reakcje[3], 1e-6);
  // Each direction's tension face at the top takes what the stress block
  // gives for N = 90 kN and its moment (φ16 with 30 mm cover: a1 = 38,
  // d = 362 mm; fcd = 30/1,4, fyd = 435), at least half of
  // max(0,1·N/fyd, 0,002·Ac); the compression faces need none. A face in
  // tension under a negative moment is a − face, summed in AsDol; the
  // + faces' sum AsGora becomes the provided area when the biaxial check
  // adds bars, never less than the need.
  const double fcd = 30 / 1.4, fyd = 435, b = 400, d = 362, N = 90e3;
  auto As1 = [&](double M) {
    const double Ms = std::fabs(M) * 1e6 + N * (200 - 38);
    const double y = d - std::sqrt(d * d - 2 * Ms / (fcd * b));
    return std::max((fcd * b * y - N) / fyd, 0.5 * std::max(0.1 * N / fyd, 0.002 * 400 * 400)) / 100;
  };
  const double ax = As1(R.Reakcje[3]), ay = As1(R.Reakcje[4]);
  EXPECT_NEAR(P[0].AsDol, (P[0].MMax < 0 ? ax : 0) + (P[0].MMin < 0 ? ay : 0), 0.01);
  EXPECT_GE(P[0].AsGora, (P[0].MMax > 0 ? ax : 0) + (P[0].MMin > 0 ? ay : 0) - 0.01);
  EXPECT_EQ(r.JednokierunkoweZginanie, 0) << "moments about both axes";
}

// A column under the plate with another above it (a share of 0,5 of each
// moment) and 6 mm bars: the design gives it bars about both axes, six a
// face along the first direction and at the head seven along the second,
// so "Drugi kierunek" stands at the right edge of the sketch's panel. Each
// face is laid out by the direction that needs more at its first section
// (7 > 6: the second one's counts); a group of the head section alone is
// lengthened 0,5 m although the task's pick tolerance is 0. The button
// turns the sketch to the
// other direction ("Y" at the section) and each face to its first
// direction's six bars, one group the column's height; again it turns back.
TEST_F(SlupyPlyty, DrugiKierunekObracaSzkicSlupa) {
  TTypPodpory t = Slup(kEcmC30, 3, false, false);
  t.GornyModul = kEcmC30, t.GornaWysokosc = 3, t.GornyWymiarX = 0.4, t.GornyWymiarY = 0.4;
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(t));
  slup = [&](TFormDaneZelbS_EN& d) {
    d.ComboBoxFiD.UserSelect(0);  // 6 mm
    d.ComboBoxFiG.UserSelect(0);
  };
  ProjektujSlup(1);
  const auto& st = wyniki::Stan().ProjektMiejscaPreta;
  ASSERT_TRUE(st.Szkic.TrybSzkicuElementu) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_FALSE(st.Przekroje.empty());
  ASSERT_EQ(st.Przekroje.front().nDol, 6);
  ASSERT_EQ(st.Przekroje.front().nY1, 7);
  ASSERT_TRUE(okno->SpeedButtonDrugi.Visible());
  EXPECT_EQ(okno->SpeedButtonDrugi.Left() + okno->SpeedButtonDrugi.Width(), okno->PanelSzkic.Width());
  EXPECT_EQ(okno->SpeedButtonDrugi.Top(), okno->SpeedButtonZakoncz.Top());
  auto pionowe = [&] {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    std::vector<std::string> v;
    for (const std::string& s : Rysunek().Texts())
      if (s.find("#6 x ") != std::string::npos) v.push_back(s);
    std::sort(v.begin(), v.end());
    return v;
  };
  // The second direction's 7, 6, … 6 by the staggered rule (thresholds 0,
  // 6, 7): six bars the whole height, and one more at the head alone,
  // lengthened 0,5 m down since one section gives it no length; each face.
  const std::vector<std::string> przed = pionowe();
  EXPECT_EQ(przed, (std::vector<std::string>{"1#6 x 50 cm", "1#6 x 50 cm", "6#6 x 300 cm", "6#6 x 300 cm"}));
  okno->SpeedButtonDrugi.Click();
  EXPECT_TRUE(st.Szkic.DrugiKierunekSlupa);
  EXPECT_EQ(pionowe(), (std::vector<std::string>{"6#6 x 300 cm", "6#6 x 300 cm"}));
  const std::vector<std::string> napisy = Rysunek().Texts();
  EXPECT_NE(std::find(napisy.begin(), napisy.end(), "Y"), napisy.end());
  okno->SpeedButtonDrugi.Click();
  EXPECT_FALSE(st.Szkic.DrugiKierunekSlupa);
  EXPECT_EQ(pionowe(), przed);
}

// A column above the plate as well: the one below (0,3 m along x, 0,6 m
// along y) takes of the plate's moment about x its share of the two
// columns' stiffnesses about x, 4EI/H with Ix = bx·by³/12, and of the
// moment about y its share about y. The column above is the same one
// turned (0,6 × 0,3), as high and as stiff: Ix below 0,0054 m⁴ against
// 0,00135 above, a share of 0,8; about y the other way round, 0,2.
TEST_F(SlupyPlyty, UdzialyMomentuZeSztywnosciSlupowNadIPod) {
  TTypPodpory t = Slup(kEcmC30, 3, false, false);
  t.DolnyWymiarX = 0.3, t.DolnyWymiarY = 0.6;
  t.GornyModul = kEcmC30, t.GornaWysokosc = 3, t.GornyWymiarX = 0.6, t.GornyWymiarY = 0.3;
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(t));
  const int n = 1;
  const TWynikReakcji R = Reakcja(n);
  ASSERT_GT(std::fabs(R.Reakcje[3]), 1);
  ASSERT_GT(std::fabs(R.Reakcje[4]), 1);
  ProjektujSlup(n);
  ASSERT_EQ(Zbb().size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  const TZbrojenieBelki& r = wyniki::Stan().ProjektMiejscaPreta.Rekord;
  EXPECT_NEAR(r.UdzialMomentuX, 0.8, 1e-6);
  EXPECT_NEAR(r.UdzialMomentuY, 0.2, 1e-6);
  const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
  ASSERT_EQ(P.size(), 7u);
  EXPECT_NEAR(P[0].MMax, -0.8 * R.Reakcje[3], 1e-5);
  EXPECT_NEAR(P[0].MMin, -0.2 * R.Reakcje[4], 1e-5);
  EXPECT_NEAR(P[6].MMax, 0.5 * 0.8 * R.Reakcje[3], 1e-5);
}

// A column hinged at the top and fixed at the foot (β = −0,7), 0,3 × 0,3 m,
// with its own axial force of 1500 kN: the moment is N·e0 = 1500·0,02 =
// 30 kNm at the head, running to −15 kNm at the foot. On φ12 bars the −X
// face, compressed at the head, needs about 3,4 cm² there (four bars) and
// the least two at the foot, where the +X face takes the compression of
// half the moment; the faces' counts of the last section are not those of
// the first: a
// second 200 × 200 plaque stands at the full height, 3 m, beside the one
// at the plate. Under 1500 kN the column is slender by EN 1992-1-1 (5.13N):
// λ = 2,1/(0,3/√12) = 24,2 over λlim = 10,78/√(1500/(0,09·30/1,4·1000)) =
// 12,2, so every section adds M2 = Kr·1500·(435/200000)/(0,45·0,264)·2,1²/10
// = Kr·12,111 kNm (d = 300 − 6 − 30 mm) over 30 kNm at the head and 15 at
// the foot. The relative force n = 1500/(0,09·21,4286·1000) = 0,7778 is past
// nbal = 0,4, so Kr of (5.36) = (1 + ω − n)/(1 + ω − 0,4) < 1, ω = ρ·435/
// 21,4286 of the bars the section got with Kr = 1 (which it keeps beside the
// bars of its final design, never more than those).
TEST_F(SlupyPlyty, InneZbrojenieStopyDajeDrugaPlakietke) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, false, 0.3)));
  slup = [&](TFormDaneZelbS_EN& d) {
    d.CheckBoxWlasna.Click();
    Pisz(d.EditN, "1500");
    for (ui::ComboBox* c : {&d.ComboBoxFiD, &d.ComboBoxFiG}) c->UserSelect(c->Items().IndexOf("12 mm"));
  };
  ProjektujSlup(1);
  const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
  ASSERT_EQ(P.size(), 7u) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_NEAR(P.front().NMax, 1500, 1e-6);
  auto Kr = [](std::int32_t stopien) {
    const double omega = stopien / 10000.0 * 435 / (30 / 1.4), n = 1500 / (0.09 * 30 / 1.4 * 1000);
    return std::min(1.0, (1 + omega - n) / (1 + omega - 0.4));
  };
  for (const auto& [p, M0] : {std::pair{&P.front(), 30.0}, std::pair{&P.back(), 15.0}}) {
    ASSERT_GT(p->StopienKr, 0);
    EXPECT_LT(Kr(p->StopienKr), 0.95);
    EXPECT_LE(p->Stopien, p->StopienKr);
    EXPECT_NEAR(std::fabs(p->MDuzy), M0 + 12.111 * Kr(p->StopienKr), 0.002);
  }
  // The full report names the method, Kr and that Kφ stays 1.
  okno->MenuWym.PelnaListaZbb.Click();
  const auto zaczyna = [this](const std::string& t) {
    return std::any_of(raport.begin(), raport.end(), [&t](const std::string& l) { return l.rfind(t, 0) == 0; });
  };
  EXPECT_TRUE(zaczyna("  Efekty II rzędu: metoda nominalnej krzywizny (5.8.8)"));
  EXPECT_TRUE(zaczyna("    Kr= (nu-n)/(nu-nbal)= 0,"));
  EXPECT_TRUE(zaczyna("    Kfi= 1  (brak współczynnika pełzania phi,ef"));
  ASSERT_TRUE(P.front().nDol != P.back().nDol || P.front().nGora != P.back().nGora)
      << P.front().nDol << " " << P.front().nGora << " " << P.back().nDol << " " << P.back().nGora;
  std::vector<std::tuple<double, int, int>> plakietki;
  for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == wyniki::kOdczytMiejscaZelbetowego) plakietki.emplace_back(m.Polozenie, m.SzerokoscEtykiety, std::abs(m.WysokoscEtykiety));
  // (The sketch opens the plaque at the foot upwards: a negative height.)
  EXPECT_EQ(plakietki, (std::vector<std::tuple<double, int, int>>{{0.0, 200, 200}, {3.0, 200, 200}}));
}

// A refused column shows its message, opens no dialog and stores nothing.
void SlupyPlyty::Odmowa(const TTypPodpory& typ, const std::string& komunikat) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(typ));
  ProjektujSlup(1);
  EXPECT_EQ(komunikaty, std::vector<std::string>{komunikat});
  EXPECT_EQ(dialogi, 0);
  EXPECT_TRUE(Zbb().empty());
}

// 30500 MPa is the modulus of no EN class (C20/25 has 30000 by table 3.1,
// and had 29961 by its relation in older tasks).
TEST_F(SlupyPlyty, BetonSpozaENOdmowiony) {
  Odmowa(Slup(30500, 3, true, true), "Słupy wymiaruje tylko dla betonów wg PN-EN");
}

// 15 m hinged at both ends on 0,3 m: λ = 15·√12/0,3 = 173 > 104.
TEST_F(SlupyPlyty, ZaSmuklyOdmowiony) {
  Odmowa(Slup(kEcmC30, 15, true, true, 0.3), "Za duża smukłość słupa");
}

// A support type whose column has a side of 0, a negative one, one that
// is no number or no height (a damaged .TYP after the solution): the pick
// says "Niepoprawne dane" with the field, opens no dialog and stores
// nothing.
TEST_F(SlupyPlyty, ZleWymiarySlupaOdmowione) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  struct Przypadek {
    double bok, wysokosc;
    const char* pole;
  };
  for (const Przypadek p : {Przypadek{0, 3, "Wymiary przekroju słupa"}, Przypadek{-0.4, 3, "Wymiary przekroju słupa"},
                            Przypadek{std::nan(""), 3, "Wymiary przekroju słupa"}, Przypadek{0.4, 0, "Wysokość słupa"}}) {
    SCOPED_TRACE(p.pole);
    TTypPodpory t = Slup(kEcmC30, p.wysokosc, true, true, 0.4);
    t.DolnyWymiarY = p.bok;
    std::vector<TTypPodpory> typy;
    ASSERT_EQ(P_().TYP.CzytajWszystkie(typy), StanPliku::Ok);
    typy.at(1) = t;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    komunikaty.clear();
    linie2.clear();
    ProjektujSlup(1);
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Niepoprawne dane"});
    EXPECT_EQ(linie2, std::vector<std::string>{p.pole});
    EXPECT_EQ(dialogi, 0);
    EXPECT_TRUE(Zbb().empty());
  }
}

TEST_F(SlupyPlyty, WezelBezSlupaNieJestWybierany) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  ProjektujSlup(2);  // an edge node next to the corner column, no support
  EXPECT_EQ(dialogi, 0);
  EXPECT_TRUE(Zbb().empty());
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz słup (podporę)");
}

// A drawing enlarged (Ctrl+X doubles it) goes back to 1:1 when the column
// pick starts; the corner column is then picked and designed.
TEST_F(SlupyPlyty, WyborSlupaOdSkali1do1) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  const wyniki::Wyniki& w = wyniki::Stan();
  okno->PressKey(&okno->ButtonZamknij, 'X' - 64, ui::ssCtrl, 'X' - 64);
  ASSERT_DOUBLE_EQ(w.Rysunek.Powiekszenie, 2);
  ProjektujSlup((kN + 1) * (kN + 1));
  EXPECT_DOUBLE_EQ(w.Rysunek.Powiekszenie, 1);
  EXPECT_EQ(dialogi, 1);
}

// While a column is picked the four columns stand as squares of ±5 pixels
// at their nodes; the one designed already is named "Zbr" on aqua and the
// largest reaction of the others, 90 kN by symmetry (characteristic
// values), stands on lime at one of them, both labels opening to the left
// and downwards. The pick's end takes the marks away.
TEST_F(SlupyPlyty, PodporyWyboruSlupaZeZbrojonymINajwiekszaReakcja) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  okno->Warianty->CharakterWar.Click();
  ASSERT_TRUE(okno->Warianty->CharakterWar.Checked());
  const int n = (kN + 1) * (kN + 1);
  ProjektujSlup(n);
  ASSERT_EQ(Zbb().size(), 1u);
  // Out of the column's sketch by its options' "Koniec zbrojenia".
  okno->MenuWym.KoniecZbrojenia.Click();
  ASSERT_FALSE(wyniki::Stan().ProjektMiejscaPreta.Szkic.TrybSzkicuElementu);
  ASSERT_TRUE(okno->Warianty->CharakterWar.Checked());
  okno->MenuWym.WymSlupa.Click();
  ASSERT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz słup (podporę)");
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const auto& E = wyniki::Stan().Rysunek.PunktyEkranu;
  auto punkt = [&](int m) { return E.at(static_cast<std::size_t>(Pozycja(m) - 1)); };
  const auto kwadraty = Rysunek().OfKind(ui::DrawKind::Rectangle);
  for (int m : Narozniki()) {
    const ui::TPoint p = punkt(m);
    EXPECT_TRUE(std::any_of(kwadraty.begin(), kwadraty.end(), [&](const ui::DrawOp* op) {
      return op->Rect.Left == p.X - 5 && op->Rect.Top == p.Y - 5 && op->Rect.Right == p.X + 5 &&
             op->Rect.Bottom == p.Y + 5 && op->Pen.Width == 2;
    })) << "column " << m;
  }
  const ui::DrawOp *zbr = nullptr, *reakcja = nullptr;
  int reakcji = 0;
  for (const ui::DrawOp& op : Rysunek().Ops()) {
    if (op.Kind != ui::DrawKind::TextOut) continue;
    if (op.Text == "Zbr" && op.Brush.Color == ui::clAqua) zbr = &op;
    if (op.Text.find(" kN") != std::string::npos && op.Brush.Color == ui::clLime) reakcja = &op, ++reakcji;
  }
  ASSERT_NE(zbr, nullptr) << Rysunek().Listing().substr(0, 3000);
  ASSERT_NE(reakcja, nullptr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(reakcji, 1);
  EXPECT_EQ(reakcja->Text, "90 kN");
  // Each label lies left of and below its node: the nearest such node.
  auto wezelEtykiety = [&](const ui::DrawOp& op) {
    int najblizszy = 0;
    double d = 1e9;
    for (int m : Narozniki()) {
      const ui::TPoint p = punkt(m);
      if (op.Points[0].X >= p.X || op.Points[0].Y < p.Y) continue;
      const double r = std::hypot(op.Points[0].X - p.X, op.Points[0].Y - p.Y);
      if (r < d) d = r, najblizszy = m;
    }
    return najblizszy;
  };
  EXPECT_EQ(wezelEtykiety(*zbr), n);
  const int m = wezelEtykiety(*reakcja);
  EXPECT_NE(m, 0);
  EXPECT_NE(m, n) << "the designed column is left out of the largest";
  // A click on the designed column ends the pick: no marks any more.
  Klik(punkt(n));
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  for (const std::string& t : Rysunek().Texts()) EXPECT_NE(t, "Zbr");
}

TEST_F(SlupyPlyty, DrugiWyborProjektujeBezDialogu) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  const int n = (kN + 1) * (kN + 1);
  ProjektujSlup(n);
  ASSERT_EQ(dialogi, 1);
  okno->SpeedButtonZakoncz.Click();
  wyniki::Stan().ProjektMiejscaPreta.Przekroje.clear();
  ProjektujSlup(n);
  EXPECT_EQ(dialogi, 1) << "a stored place that designed is designed at once";
  EXPECT_EQ(Zbb().size(), 1u);
  EXPECT_EQ(wyniki::Stan().ProjektMiejscaPreta.Przekroje.size(), 7u);
  const auto& M = wyniki::Stan().Rysunek.MiejscaOdczytu;
  EXPECT_EQ(std::count_if(M.begin(), M.end(), [](const auto& m) { return m.Rodzaj == wyniki::kOdczytMiejscaZelbetowego; }), 1)
      << "the plaques of the first design are replaced";
}

TEST_F(SlupyPlyty, RaportSlupaPelnyIKrotki) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  const int n = (kN + 1) * (kN + 1);
  ProjektujSlup(n);
  okno->MenuWym.PelnaListaZbb.Click();
  const std::vector<std::string> pelny = raport;
  okno->MenuWym.ListaWynZbb.Click();
  const std::vector<std::string> krotki = raport;
  auto ma = [](const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
  };
  ASSERT_GE(pelny.size(), 40u);
  EXPECT_EQ(pelny[0], "     Wymiarowanie słupa żelbetowego w płycie");
  EXPECT_EQ(pelny[3], "Słup S1 pod stropem   (nr węzła: " + std::to_string(n) + ")");
  // 90 kN at e0 = 20 mm: 1,8 kNm along the whole height; 0,4·0,4·3 =
  // 0,48 m³ of concrete at 2,5 t/m³.
  for (const char* t : {"Słup kwadratowy: 40 cm", "  obustronnie przegubowy (wahaczowy)",
                        "  Współczynnik długości wyboczeniowej: 1,0", "Beton: C30/37", "    Mimośród: 0,02 m",
                        "  Stały moment: 1,8 kNm", "Obciążenia dla wariantu: 1 Ciężar własny",
                        "  Zbrojenie stałe na całej długości słupa", "Pole powierzchni przekroju: 0,16 m^2",
                        "Beton (objętość/masa): 0,48 m^3 /1,2 t", "  f_ck: 30 MPa",
                        // 1,8 kNm under 90 kN needs only the face minimum 0,002·Ac/2
                        // = 1,6 cm²: two φ16 on each of two faces, 8,04 cm² in all.
                        "  Całkowite zbrojenie niezbędne: 1,6 cm^2", "  Zbrojenie przyjęte: 4#16 (19,9%)"})
    EXPECT_TRUE(ma(pelny, t)) << t;
  EXPECT_TRUE(ma(pelny, "  Siła osiowa N: 90 / 0,0 kN"));
  // The short report is the full one without the factor of the buckling
  // length, the γ lines, the aggregate, the seven strengths and f_yd, f_yk.
  std::vector<std::string> bez;
  for (const std::string& t : pelny)
    if (t.rfind("  Współczynnik", 0) != 0 && t.rfind("  Gamma_", 0) != 0 && t.rfind("  Kruszywo", 0) != 0 &&
        t.rfind("  f_", 0) != 0 && t.rfind("   f_y", 0) != 0)
      bez.push_back(t);
  EXPECT_EQ(pelny.size() - bez.size(), 13u);
  EXPECT_EQ(krotki, bez);
}

TEST_F(SlupyPlyty, PrzekrojZmienionyWDialoguSlupa) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  std::vector<std::string> widziane;
  slup = [&](TFormDaneZelbS_EN& d) {
    d.SpeedButtonPrz.Click();
    EXPECT_EQ(komunikaty, std::vector<std::string>{}) << "OK without a change says nothing";
    przekroj = [&](wyniki::TFormPrzekroj& p) {
      widziane = {p.LabelX.Caption(), p.EditX.Text(), p.EditY.Text(), p.EditY.Visible() ? "Y" : "-"};
      Pisz(p.EditX, "0,05");
      widziane.push_back(p.EditX.Text());
      p.UpDownX.UserClick(ui::btPrev);
      widziane.push_back(p.EditX.Text());
      p.CheckBoxOkr.Click();
      widziane.push_back(p.LabelX.Caption() + (p.EditY.Visible() ? " Y" : ""));
      p.CheckBoxOkr.Click();
      p.ButtonOK.Click();
    };
    d.SpeedButtonPrz.Click();
    widziane.push_back(d.EditPrz.Text());
  };
  ProjektujSlup(1);
  // 0,05 is raised to 0,1 m; an arrow down from 0,1 holds at 0,15 m.
  EXPECT_EQ(widziane, (std::vector<std::string>{"Wymiar X", "0,4 m", "0,4 m", "Y", "0,1 m", "0,15 m", "Średnica",
                                                "0,15 x 0,4 m"}));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Siły obciążające słup zostają bez zmian"});
  const std::vector<TZbrojenieBelki> z = Zbb();
  ASSERT_EQ(z.size(), 1u);
  EXPECT_DOUBLE_EQ(z[0].B, 15);
  EXPECT_DOUBLE_EQ(z[0].H, 40);
  EXPECT_NEAR(z[0].Ac, 0.06, 1e-12);
  EXPECT_NEAR(z[0].Mimosrod, 0.02, 1e-12);  // max(20 mm, 150/30, 3000/400)
}

// The envelope's loads of a column, listed from its data dialog. Each corner
// column carries 90 kN of the weight and 45 kN of the variable half. The
// EN combinations give the most N by 6.10b, ξ·γG = 0,85·1,35 = 1,1475:
// 1,1475·90 + 1,5·45 = 170,775 kN (6.10a: 1,35·90 + 1,05·45 = 168,75 kN),
// the least with the weight favourable and no variable load, 1,0·90 =
// 90 kN. Hinged at both ends the column takes no moment from the plate:
// the N rows bend in x by N·e0, e0 = 20 mm; the moment rows stay 0.
TEST_F(SlupyPlyty, ListaObciazenObwiedniZeStatyki) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true), true));
  slup = [&](TFormDaneZelbS_EN& d) {
    EXPECT_TRUE(d.SpeedButtonObc.Visible()) << "the list is offered for the envelope";
    d.SpeedButtonObc.Click();
  };
  const int n = (kN + 1) * (kN + 1);
  ProjektujSlup(n);
  ASSERT_EQ(dialogi, 1);
  // Six rows (max N, MX, My; a rule; their minima), each its name and the
  // three values, shown to four digits.
  ASSERT_EQ(lista.size(), 7u);
  EXPECT_EQ(lista[3], "---------------------------");
  std::vector<std::vector<double>> w;
  std::vector<std::string> wg;
  for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u}) {
    std::string t = lista[i];
    wg.push_back(t.substr(0, 3));
    std::replace(t.begin(), t.end(), ',', '.');
    std::istringstream s(t.substr(3));
    std::vector<double> v;
    for (double x; s >> x;) v.push_back(x);
    ASSERT_EQ(v.size(), 3u) << lista[i];
    w.push_back(v);
  }
  EXPECT_EQ(wg, (std::vector<std::string>{" N ", " MX", " My", " N ", " MX", " My"}));
  EXPECT_NEAR(w[0][0], 170.775, 0.05);
  EXPECT_NEAR(w[0][1], 170.775 * 0.02, 0.001);
  EXPECT_EQ(w[0][2], 0);
  EXPECT_NEAR(w[3][0], 90, 0.05);
  EXPECT_NEAR(w[3][1], 1.8, 0.001);
  EXPECT_EQ(w[3][2], 0);
  for (std::size_t i : {1u, 2u, 4u, 5u}) EXPECT_EQ(w[i][1] + std::fabs(w[i][2]), 0) << lista[i];
  // The design takes the most N, as the dialog's field gives it (four digits).
  const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
  ASSERT_FALSE(P.empty());
  EXPECT_NEAR(P[0].NMax, 170.775, 0.05);
}

// The loads dialog before the column design, on the plate of two variants
// (weight 360 kN permanent, 180 kN variable): each corner column carries
// 90 and 45 kN of them. The choice made in the dialog is what the column's
// load sets carry: characteristic 45; design with the variable factor 1,5
// shown in the field, 67,5; with 2 typed, 90; the envelope characteristic
// (all factors 1) 90 + 45 = 135, design max(1,35·90 + 1,5·0,7·45,
// 0,85·1,35·90 + 1,5·45) = 170,775.
TEST_F(SlupyPlyty, ObciazenieWybraneWDialoguTrafiaDoSlupa) {
  struct Przypadek {
    bool obwiednia, obliczeniowe;
    std::string mnoznik;  // typed into the field, "" leaves the shown one
    double N;
  };
  const Przypadek przypadki[] = {
      {false, false, "", 45}, {false, true, "", 67.5}, {false, true, "2", 90},
      {true, false, "", 135}, {true, true, "", 170.775},
  };
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true), true));
  const int n = (kN + 1) * (kN + 1);
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(testing::Message() << c.obwiednia << c.obliczeniowe << c.mnoznik);
    // Each case a new place.
    std::filesystem::remove(folder_ / "Test.ZBB");
    obciazenia = dialogi = 0;
    std::string pole;
    obciazenie = [&](wyniki::TFormWarStopy& d) {
      EXPECT_EQ(d.Caption(), "Obciążenie słupa");
      EXPECT_FALSE(d.GroupBoxDodaj.Visible());
      EXPECT_TRUE(d.RadioButtonObw.Visible()) << "two variants";
      ASSERT_EQ(d.ComboBoxWar.Items().Count(), 2);
      EXPECT_EQ(d.ComboBoxWar.Items()[0], "1.Ciężar własny");
      EXPECT_EQ(d.ComboBoxWar.Items()[1], "2.Użytkowe");
      ASSERT_EQ(d.ComboBoxObw.Items().Count(), 1) << "no .DEN";
      EXPECT_EQ(d.ComboBoxObw.Items()[0], "Automat wg EN");
      (c.obwiednia ? d.RadioButtonObw : d.RadioButtonWar).Click();
      if (!c.obwiednia) d.ComboBoxWar.UserSelect(1);
      (c.obliczeniowe ? d.RadioButtonObl : d.RadioButtonChar).Click();
      EXPECT_EQ(d.EditMnoz.Visible(), !c.obwiednia && c.obliczeniowe);
      pole = d.EditMnoz.Text();
      if (!c.mnoznik.empty()) Pisz(d.EditMnoz, c.mnoznik);
    };
    ProjektujSlup(n);
    ASSERT_EQ(obciazenia, 1);
    ASSERT_EQ(dialogi, 1);
    if (!c.obwiednia) { EXPECT_EQ(pole, "1,5") << "the variable variant's factor"; }
    EXPECT_EQ(wyniki::Stan().BiezacyWariant, c.obwiednia ? 0 : 2);
    EXPECT_TRUE(wyniki::Stan().ObciazenieNowegoMiejsca);
    const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
    ASSERT_FALSE(P.empty());
    EXPECT_NEAR(P[0].NMax, c.N, 0.05);
    okno->SpeedButtonZakoncz.Click();
  }
}

// A stored place designed on the envelope (N = 1,8975 · 90 kN) picked
// again under the variable variant's characteristic load (45 kN): chosen
// "nowego miejsca", the place keeps its envelope; chosen "wszystkich
// miejsc", it takes the variant.
TEST_F(SlupyPlyty, ObciazenieNowegoMiejscaZostawiaZapisane) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true), true));
  const int n = (kN + 1) * (kN + 1);
  bool wszystkich = false, obwiednia = true;
  obciazenie = [&](wyniki::TFormWarStopy& d) {
    (obwiednia ? d.RadioButtonObw : d.RadioButtonWar).Click();
    if (!obwiednia) d.ComboBoxWar.UserSelect(1);
    (obwiednia ? d.RadioButtonObl : d.RadioButtonChar).Click();
    (wszystkich ? d.RadioButton2 : d.RadioButtonNowe).Click();
  };
  const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
  ProjektujSlup(n);
  ASSERT_FALSE(P.empty());
  EXPECT_NEAR(P[0].NMax, 170.775, 0.05);
  okno->SpeedButtonZakoncz.Click();
  obwiednia = false;
  for (const auto& [dlaWszystkich, N, wariant] : {std::tuple{false, 170.775, 0}, std::tuple{true, 45.0, 2}}) {
    SCOPED_TRACE(dlaWszystkich);
    wszystkich = dlaWszystkich;
    ProjektujSlup(n);
    ASSERT_FALSE(P.empty());
    EXPECT_NEAR(P[0].NMax, N, 0.05);
    ASSERT_EQ(Zbb().size(), 1u);
    EXPECT_EQ(wyniki::Stan().ProjektMiejscaPreta.Rekord.WariantNosnosci, wariant);
    okno->SpeedButtonZakoncz.Click();
  }
}

// "Anuluj" leaves the command before the pick; "Nie pokazuj więcej" lets
// the next command pick at once.
TEST_F(SlupyPlyty, DialogObciazeniaAnulowanyIUkryty) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaSlupach(Slup(kEcmC30, 3, true, true)));
  obciazenie = [](wyniki::TFormWarStopy& d) {
    EXPECT_FALSE(d.RadioButtonObw.Visible()) << "one variant: no envelope";
    d.SpeedButtonAnuluj.Click();
  };
  const int n = (kN + 1) * (kN + 1);
  ProjektujSlup(n);
  EXPECT_EQ(obciazenia, 1);
  EXPECT_EQ(dialogi, 0);
  EXPECT_FALSE(wyniki::Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(Zbb().empty());
  obciazenie = [](wyniki::TFormWarStopy& d) { d.CheckBox1.Click(); };
  ProjektujSlup(n);
  EXPECT_EQ(obciazenia, 2);
  EXPECT_EQ(dialogi, 1);
  ASSERT_EQ(Zbb().size(), 1u);
  okno->SpeedButtonZakoncz.Click();
  ProjektujSlup(n);
  EXPECT_EQ(obciazenia, 2) << "not shown again";
}

}  // namespace
}  // namespace qd6::droga
