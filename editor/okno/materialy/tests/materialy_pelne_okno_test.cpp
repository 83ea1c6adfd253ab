// Full-description materials in the real Tobrin6 driven by script: the wall
// material of its own elasticity matrix, stored in .MAT and calculated by
// the real Kalder6; the shell material stored in .MAP with the material of
// kind 6 that names it, added to the shell material base and read back from
// it in the next run.
#include <cmath>
#include <cstring>

#include "common/rejestr.h"
#include "editor/okno/materialy/baza_materialow.h"
#include "editor/okno/materialy/materialy_okna.h"
#include "editor/okno/okno_dane.h"
#include "ui/aplikacja.h"
#include "editor/okno/tests/nowy_model_testowy.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class MaterialyPelne : public NowyModel {
 protected:
  void SetUp() override {
    NowyModel::SetUp();
    // The program folder of the plane-element families (the bases lie
    // there, and their calculate command starts the stand-in solver).
    for (const char* rodzina : {"\\PLANE", "\\PLATE", "\\SHELL"})
      ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + rodzina, "Miejsce", (folder_ / "bin").string()));
  }
  static constexpr const char* kZamknij = "answer \"Zawsze kończ pracę przyciskiem Zamknij\" OK\n";
  std::vector<std::uint8_t> Plik(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
  }
  template <class T>
  static T Pole(const std::vector<std::uint8_t>& b, std::size_t rekord, std::size_t rozmiar, std::size_t offset) {
    T v{};
    std::memcpy(&v, b.data() + rekord * rozmiar + offset, sizeof(T));
    return v;
  }
};

// A wall 3 m wide and 1.5 m high in cells of 0.5 m, 0.25 m thick, held along
// X and Y at its foot under its own weight along -Y. The full description
// replaces the default concrete: D11 = D22 = 20 MPa, D12 = D13 = D23 = 0,
// D33 = 10 MPa (an isotropic material of E = 20 MPa and v = 0) and a unit
// weight of 20 kN/m³. With v = 0 the wall is a column in uniaxial stress:
// sigma_y = -g (H - y), so the top settles by g H² / (2 D22) =
// 20 · 1.5² / (2 · 20000) = 1.125 mm, and the foot carries
// 20 · 0.25 · 3 · 1.5 = 22.5 kN.
TEST_F(MaterialyPelne, WallOfAFullDescriptionSettlesByItsOwnMatrix) {
  NoweZadanie(8);
  const std::string s = "TFormStartTarczy.";
  ASSERT_EQ(Uruchom("Tobrin6", "set " + s + "EditX 3 m\nset " + s + "EditY 1,5 m\nset " + s + "EditdX 0,5 m\nset " + s +
                                   "EditdY 0,5 m\nclick " + s + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  const std::string d = "TFormMatPelny.";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonMater\nclick TFormDane.PelnyMat\n"
                               "expect " + d + "RadioButtonStary 1\n"
                               "expect " + d + "EditAlZ 0,00001 1/°C\n"
                               "set " + d + "EditOpis Płyta wiórowa\n"
                               "set " + d + "EditD11 20 MPa\nset " + d + "EditD12 0\nset " + d + "EditD13 0\n"
                               "set " + d + "EditD22 20 MPa\nset " + d + "EditD23 0\nset " + d + "EditD33 10 MPa\n"
                               "set " + d + "EditE 20 MPa\nset " + d + "EditNi 0\nset " + d + "EditGa 20\n"
                               "set " + d + "EditKat 30°\nset " + d + "EditAlZ 0,00002\n"
                               "click " + d + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  // The record read back byte by byte at the offsets of its layout.
  const std::vector<std::uint8_t> b = Bajty("MAT");
  ASSERT_EQ(b.size(), 180u);
  EXPECT_EQ(b[0], std::strlen("P\xb3yta wi\xf3rowa"));  // code page 1250: one byte a letter
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1]), b[0]), "P\xb3yta wi\xf3rowa");
  EXPECT_EQ(b[122], 1);  // the full-description mark
  EXPECT_EQ(b[123], 0);  // kind 0
  EXPECT_EQ(Pole<float>(b, 0, 180, 128), 20.0f);
  EXPECT_EQ(Pole<float>(b, 0, 180, 132), 0.0f);
  const float D[6] = {20, 0, 0, 20, 0, 10};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Pole<float>(b, 0, 180, 136 + 4 * i), D[i]) << "D" << i;
  EXPECT_EQ(Pole<float>(b, 0, 180, 160), 30.0f);
  EXPECT_EQ(Pole<float>(b, 0, 180, 164), 20.0f);
  EXPECT_FLOAT_EQ(Pole<float>(b, 0, 180, 168), 1e-5f);
  EXPECT_FLOAT_EQ(Pole<float>(b, 0, 180, 172), 1e-5f);
  EXPECT_FLOAT_EQ(Pole<float>(b, 0, 180, 176), 2e-5f);
  // The base of the program folder is not touched without "Dodaj do bazy".
  EXPECT_FALSE(fs::exists(folder_ / "bin" / "BazaMaterialow"));

  // Held and weighed as the start tests do it, then calculated.
  PlikiZadania& p = E().Pliki();
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sztywna;
  t.Stopnie[0] = t.Stopnie[1] = 1;
  ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  const auto w = Rekordy<TWezel>(p.WEZ);
  std::vector<TPodpora> pod;
  int gora = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (std::fabs(w[i].y - 1.5) < 1e-9 && std::fabs(w[i].x - 1.5) < 1e-9) gora = static_cast<int>(i + 1);
    if (std::fabs(w[i].y) > 1e-9) continue;
    TPodpora q{};
    q.Wezel = static_cast<std::int32_t>(i + 1);
    q.Typ = 1;
    q.Stopnie[0] = q.Stopnie[1] = 1;
    pod.push_back(q);
  }
  ASSERT_EQ(pod.size(), 7u);
  ASSERT_GT(gora, 0);
  ASSERT_EQ(p.POD.ZapiszWszystkie(pod), StanPliku::Ok);
  TSchematObciazen sch{};
  sch.Atrybut = Staly;
  sch.Mnoznik[0] = 1.35f, sch.Mnoznik[1] = sch.Mnoznik[2] = 1.0f;
  sch.Grawitacja[1] = -1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{sch}), StanPliku::Ok);
  TNaglowekZadania h = Naglowek();
  h.LiczbaSchematow = 1;
  h.AktualnySchemat = 1;
  h.LiczbaPodpor = static_cast<std::int32_t>(pod.size());
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki r(folder_, 1);
  r.Rownowaga(1, {0, -22.5, 0}, 1e-3);
  EXPECT_TRUE(droga::Blisko(r.U(gora, 1), -1.125e-3, 1e-3));
  EXPECT_NEAR(r.U(gora, 0), 0.0, 1e-9);
}

// A shell 4 x 2 m in the XZ plane with its default concrete and steel.
// "Pełny opis.." opens the shell material dialog: the typed plate and
// membrane matrices go to .MAP record 1 (its own number 1, the axis points
// of three nodes clicked after OK), the material
// added as number 3 is of kind 6 and names that record, and "Dodaj do bazy
// opisów" puts the same values into the base. In the next run the base
// offers the entry, "Czytaj z bazy" fills the fields with it and OK stores
// it again as .MAP record 2 and material 4.
TEST_F(MaterialyPelne, ShellMaterialGoesToItsFileAndThroughTheBase) {
  NoweZadanie(10);
  const std::string s = "TFormStartPowloki.";
  ASSERT_EQ(Uruchom("Tobrin6", "set " + s + "RadioButtonXZ 1\nset " + s + "EditX 4 m\nset " + s + "EditY 2 m\nset " + s +
                                   "EditdX 0,5 m\nset " + s + "EditdY 0,5 m\nclick " + s + "ButtonOK\n" + kZamknij),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Rekordy<TMaterial>(E().Pliki().MAT).size(), 2u);  // concrete and steel
  const std::string d = "TFormMatPow.";
  const char* const pola[12] = {"Dp11", "Dp12", "Dp13", "Dp22", "Dp23", "Dp33",
                                "Dt11", "Dt12", "Dt13", "Dt22", "Dt23", "Dt33"};
  const double wartosci[12] = {30000, 6000, 0, 15000, 0, 12000, 31000, 6200, 10, 31000, 20, 12400};
  std::string skrypt = "click TFormDane.SpeedButtonMater\nclick TFormDane.PelnyMat\nset " + d +
                       "EditOpis Strop żebrowy\n";
  for (int i = 0; i < 12; ++i) skrypt += "set " + d + "Edit" + pola[i] + " " + std::to_string(static_cast<int>(wartosci[i])) + " MPa\n";
  skrypt += "set " + d + "EditGam 18 kN/m^3\nset " + d + "EditAlX 0,000012\nset " + d + "EditAlY 0,000008\n";
  // The axis points: three nodes clicked after OK (the first, the second
  // and the last of the mesh); then a window round the whole model gives
  // the material to every element.
  const std::vector<ui::TPoint> px = PikseleWezlow();
  const std::vector<TWezel> wezly = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_GE(px.size(), 3u);
  const std::size_t klikane[3] = {0, 1, wezly.size() - 1};
  skrypt += "click " + d + "SpeedButtonBaza\nclick " + d + "ButtonOK\n";
  for (std::size_t k : klikane) skrypt += KlikSzkicu(px[k]);
  skrypt += "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n"
            "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(Uruchom("Tobrin6", skrypt), 0) << wynik_.Bledy << wynik_.Niewykonane;
  for (const TElementPlaski& el : Rekordy<TElementPlaski>(E().Pliki().PLY)) EXPECT_EQ(el.Material, 3);

  auto sprawdzMap = [&](const std::vector<std::uint8_t>& b, std::size_t r, std::int32_t numer) {
    SCOPED_TRACE("record " + std::to_string(r + 1));
    ASSERT_GE(b.size(), (r + 1) * 288);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[r * 288 + 1]), b[r * 288]), "Strop \xbf" "ebrowy");
    EXPECT_EQ(Pole<std::int32_t>(b, r, 288, 84), numer);
    // Record 1 holds the clicked nodes, record 2 (no pick) none.
    for (int i = 0; i < 3; ++i) {
      const TWezel& w = wezly[klikane[i]];
      const double xyz[3] = {w.x, w.y, w.z};
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Pole<double>(b, r, 288, 88 + 24 * i + 8 * k), r == 0 ? xyz[k] : 0.0) << "point " << i + 1;
    }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Pole<double>(b, r, 288, 160 + 8 * i), wartosci[i]) << pola[i];
    for (std::size_t k = 256; k < 264; ++k) EXPECT_EQ(b[r * 288 + k], 0) << k;
    EXPECT_EQ(Pole<double>(b, r, 288, 264), 18.0);
    EXPECT_DOUBLE_EQ(Pole<double>(b, r, 288, 272), 1.2e-5);
    EXPECT_DOUBLE_EQ(Pole<double>(b, r, 288, 280), 8e-6);
  };
  std::vector<std::uint8_t> map = Bajty("MAP");
  ASSERT_EQ(map.size(), 288u);
  sprawdzMap(map, 0, 1);
  std::vector<TMaterial> m = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].Nazwa.Tekst().rfind("Beton", 0), 0u);  // the concrete stays
  EXPECT_EQ(m[1].Nazwa.Tekst(), "Stal PN-EN");           // and the steel
  EXPECT_EQ(m[2].Rodzaj, TRodzajMaterialu::Powlokowy);
  EXPECT_EQ(m[2].Klasa, 1);
  EXPECT_EQ(m[2].PelnyOpis, 0);
  EXPECT_EQ(m[2].Nazwa.Tekst(), "Strop żebrowy");
  EXPECT_EQ(m[2].E, 0.0f);
  // The base entry: the same record with no own number.
  const std::vector<std::uint8_t> baza = Plik(folder_ / "bin" / "BazaDlaPowlok");
  ASSERT_EQ(baza.size(), 288u);
  std::vector<std::uint8_t> oczekiwany = map;
  std::memset(oczekiwany.data() + 84, 0, 4 + 72);
  EXPECT_EQ(baza, oczekiwany);

  // The next run reads the entry back.
  std::string czytaj = "click TFormDane.SpeedButtonMater\nclick TFormDane.PelnyMat\nset " + d + "EditOpis x\nset " + d + "EditDp11 1 MPa\nset " + d +
                       "EditGam 1\nclick " + d + "SpeedButtonCzytaj\nexpect " + d + "EditDp11 30000 MPa\nexpect " + d +
                       "EditDt13 10 MPa\nexpect " + d + "EditGam 18 kN/m^3\nclick " + d +
                       "ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", czytaj), 0) << wynik_.Bledy;
  map = Bajty("MAP");
  ASSERT_EQ(map.size(), 576u);
  sprawdzMap(map, 0, 1);
  sprawdzMap(map, 1, 2);
  m = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[3].Rodzaj, TRodzajMaterialu::Powlokowy);
  EXPECT_EQ(m[3].Klasa, 2);
  EXPECT_EQ(Plik(folder_ / "bin" / "BazaDlaPowlok").size(), 288u);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// Two entries of the material base: an other material and a full
// description, written as the dialogs write them.
std::vector<TMaterial> DwaWpisy() {
  TMaterial a{};
  a.Nazwa.Ustaw("Glina");
  a.Rodzaj = TRodzajMaterialu::Inny;
  a.E = 30, a.Ni = 0.3f, a.CiezarObjetosciowy = 19, a.AlfaX = a.AlfaY = 1e-5f;
  TMaterial b{};
  b.Nazwa.Ustaw("Sklejka");
  b.PelnyOpis = 1;
  b.E = 9000, b.Ni = 0.1f;
  const float D[6] = {9000, 900, 0, 6000, 0, 700};
  for (int i = 0; i < 6; ++i) b.D[i] = D[i];
  b.CiezarObjetosciowy = 6;
  return {a, b};
}

// The base browser: a removal stays in the list until OK ("Anuluj" keeps
// the base byte for byte); OK writes back what is left, the second entry
// with its own bytes; removing the last entry deletes the base, and the
// base menus are gone.
TEST_F(MaterialyPelne, BaseBrowserRemovesEntriesOnlyOnOk) {
  NoweZadanie(8);
  const std::string s = "TFormStartTarczy.";
  ASSERT_EQ(Uruchom("Tobrin6", "click " + s + "ButtonOK\n" + kZamknij), 0) << wynik_.Bledy;
  const PlikZadania baza((folder_ / "bin" / "BazaMaterialow").string(), sizeof(TMaterial));
  const std::vector<TMaterial> wpisy = DwaWpisy();
  ASSERT_EQ(baza.ZapiszWszystkie(wpisy), StanPliku::Ok);
  const std::vector<std::uint8_t> przed = Plik(baza.Nazwa());
  const std::string m = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\nclick TFormDane.EdycjaBazyInny\n";
  const std::string usun = "choose TFormBazaMat.ListBox1 Glina\nclick TFormBazaMat.SpeedButtonUsun\n"
                           "answer \"Usunąć opis materiału?\" Tak\n";
  ASSERT_EQ(Uruchom("Tobrin6", m + usun + "click TFormBazaMat.SpeedButtonAnuluj\n"), 0) << wynik_.Bledy;
  EXPECT_EQ(Plik(baza.Nazwa()), przed);
  // "Pokaż opis" of the entry now first shows that entry: the full
  // description's own dialog with its matrix.
  ASSERT_EQ(Uruchom("Tobrin6", m + usun + "choose TFormBazaMat.ListBox1 Sklejka\nclick TFormBazaMat.SpeedButtonOpis\n"
                                          "expect TFormMatPelny.EditD12 900 MPa\nclick TFormMatPelny.ButtonOK\n"
                                          "click TFormBazaMat.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Plik(baza.Nazwa()), std::vector<std::uint8_t>(przed.begin() + 180, przed.end()));
  EXPECT_FALSE(E().Pliki().MAT.LiczbaRekordow() != 1);  // the task's materials are not touched
  ASSERT_EQ(Uruchom("Tobrin6", m + "choose TFormBazaMat.ListBox1 Sklejka\nclick TFormBazaMat.SpeedButtonUsun\n"
                                   "answer \"Usunąć opis materiału?\" Tak\nclick TFormBazaMat.ButtonOK\n"
                                   "click TFormDane.SpeedButtonMater\nclick TFormDane.EdycjaBazyInny\n"),
            3);
  EXPECT_FALSE(fs::exists(baza.Nazwa()));
  EXPECT_NE(wynik_.Bledy.find("EdycjaBazyInny"), std::string::npos) << wynik_.Bledy;
}

// "Pokaż opis" of an other material's entry shows it read-only without
// "Anuluj" (the browser is the way out; a full description's entry keeps
// it) and with "[R]ysuj", whose picture
// goes to a file; a description typed there renames neither the entry nor
// the task's material of the same number.
TEST_F(MaterialyPelne, BaseEntryIsShownWithoutCancelAndDrawn) {
  NoweZadanie(8);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormStartTarczy.ButtonOK\n" + std::string(kZamknij)), 0) << wynik_.Bledy;
  const PlikZadania baza((folder_ / "bin" / "BazaMaterialow").string(), sizeof(TMaterial));
  ASSERT_EQ(baza.ZapiszWszystkie(DwaWpisy()), StanPliku::Ok);
  const std::string menu = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\nclick TFormDane.EdycjaBazyInny\n";
  // The full description's entry keeps its "Anuluj", the task having one
  // material: it leads back to the browser.
  ASSERT_EQ(Uruchom("Tobrin6", menu + "choose TFormBazaMat.ListBox1 Sklejka\nclick TFormBazaMat.SpeedButtonOpis\n"
                                      "click TFormMatPelny.SpeedButtonAnuluj\nclick TFormBazaMat.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  // Two materials in the task, so that a material only shown from the
  // list would offer "Anuluj".
  std::vector<TMaterial> zadania = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_FALSE(zadania.empty());
  zadania.push_back(Stal());
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(zadania), StanPliku::Ok);
  const std::vector<std::uint8_t> przed = Plik(baza.Nazwa()), mat = Bajty("MAT");
  const std::string m = menu + "choose TFormBazaMat.ListBox1 Glina\nclick TFormBazaMat.SpeedButtonOpis\n";
  ASSERT_EQ(Uruchom("Tobrin6", m + "expect TFormMatInny.EditE 30 MPa\nclick TFormMatInny.SpeedButtonRysuj\n"
                                   "click TFormPodpis.RadioButtonPlik\nclick TFormPodpis.RadioButtonBMP\n"
                                   "set TFormPodpis.EditPlik Wpis\nclick TFormPodpis.ButtonOk\n"
                                   "set TFormMatInny.EditOpis Inna nazwa\nclick TFormMatInny.ButtonOK\n"
                                   "click TFormBazaMat.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_TRUE(fs::exists(folder_ / "Wpis.BMP"));
  EXPECT_EQ(Plik(baza.Nazwa()), przed);
  EXPECT_EQ(Bajty("MAT"), mat);
  EXPECT_NE(Uruchom("Tobrin6", m + "click TFormMatInny.SpeedButtonAnuluj\n"), 0);
  EXPECT_NE(wynik_.Bledy.find("SpeedButtonAnuluj nie jest widoczna"), std::string::npos) << wynik_.Bledy;
}

// The browser opens with the focus on OK and its "?" (hint "Porada") beside
// the two entries of the base.
TEST_F(MaterialyPelne, BaseBrowserOpensOnOkWithItsAdvice) {
  const PlikZadania baza((folder_ / "bin" / "BazaMaterialow").string(), sizeof(TMaterial));
  ASSERT_EQ(baza.ZapiszWszystkie(DwaWpisy()), StanPliku::Ok);
  TFormBazaMat d(E(), (folder_ / "bin").string(), false, nullptr);
  ASSERT_TRUE(d.Przeczytana());
  EXPECT_EQ(FokusPoOtwarciu(d), "ButtonOK");
  EXPECT_EQ(d.ListBox1.Items().Count(), 2);
  EXPECT_TRUE(d.SpeedButtonHelp.Visible());
  EXPECT_EQ(d.SpeedButtonHelp.Caption(), "?");
  EXPECT_EQ(d.SpeedButtonHelp.Hint(), "Porada");
}

// While the base is browsed the main window's "[R]ysuj" is off, and on again
// once the browser closes.
TEST_F(MaterialyPelne, DrawingIsOffWhileTheBaseIsBrowsed) {
  NoweZadanie(8);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormStartTarczy.ButtonOK\n" + std::string(kZamknij)), 0) << wynik_.Bledy;
  const PlikZadania baza((folder_ / "bin" / "BazaMaterialow").string(), sizeof(TMaterial));
  ASSERT_EQ(baza.ZapiszWszystkie(DwaWpisy()), StanPliku::Ok);
  TFormDane f(E(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(f.SpeedButtonRys.Enabled());
  int przegladarki = 0;
  bool rysowanieWBazie = true;
  ui::App().ModalHandler = [&](ui::Form& m) {
    if (dynamic_cast<TFormBazaMat*>(&m)) {
      ++przegladarki;
      rysowanieWBazie = f.SpeedButtonRys.Enabled();
      m.SetModalResult(ui::mrAbort);
      return;
    }
    m.SetModalResult(ui::mrCancel);
  };
  f.Materialy->EdycjaBazyInny.OnClick(&f.Materialy->EdycjaBazyInny);
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(przegladarki, 1);
  EXPECT_FALSE(rysowanieWBazie);
  EXPECT_TRUE(f.SpeedButtonRys.Enabled());
}

// "Z bazy Inny" adds the chosen entry to the task as it is in the base: the
// full description becomes material 2 byte for byte.
TEST_F(MaterialyPelne, EntryFromTheBaseIsAddedAsItIs) {
  NoweZadanie(8);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormStartTarczy.ButtonOK\n" + std::string(kZamknij)), 0) << wynik_.Bledy;
  const PlikZadania baza((folder_ / "bin" / "BazaMaterialow").string(), sizeof(TMaterial));
  ASSERT_EQ(baza.ZapiszWszystkie(DwaWpisy()), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\n"
                               "click TFormDane.ZBazyInny2\nclick TFormMatInny.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const std::vector<std::uint8_t> mat = Bajty("MAT");
  const std::vector<std::uint8_t> wpisy = Plik(baza.Nazwa());
  ASSERT_EQ(mat.size(), 360u);
  ASSERT_EQ(wpisy.size(), 360u);
  EXPECT_EQ(std::vector<std::uint8_t>(mat.begin() + 180, mat.end()), std::vector<std::uint8_t>(wpisy.begin() + 180, wpisy.end()));
}

// "Dla usuwanych elementów" of "Inny materiał.." in a wall: the near-void
// material of elements removed in some load cases, E = 2 MPa and no
// weight, added as material 2 (the plastic limit is not offered for it).
TEST_F(MaterialyPelne, MaterialForRemovedElementsIsNearlyVoid) {
  NoweZadanie(8);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormStartTarczy.ButtonOK\n" + std::string(kZamknij)), 0) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMater\n"
                               "click TFormDane.InnyMat\nset TFormMatInny.EditOpis Usuwany\n"
                               "set TFormMatInny.CheckBoxUsun 1\nexpect TFormMatInny.EditE 2 MPa\n"
                               "click TFormMatInny.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto m = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].Nazwa.Tekst(), "Usuwany");
  EXPECT_DOUBLE_EQ(m[1].E, 2);
  EXPECT_DOUBLE_EQ(m[1].CiezarObjetosciowy, 0);
  EXPECT_EQ(m[1].TrzeciaWartosc, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
