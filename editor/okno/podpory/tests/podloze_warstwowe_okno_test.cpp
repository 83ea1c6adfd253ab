// The layered subsoil and the half-space in the real Tobrin6: "Podłoże" →
// "Uwarstwione.." in a plate model, the layer lists and their depth
// checks, the soil-profile file saved and read back, and the layers stored
// under the picked elements; "Jednorodne.." with its checks, stored under
// the whole plate.
#include "editor/okno/podpory/tests/okno_podpor_test.h"

namespace qd6::edytor::test {
namespace {

using PlytaNaGruncie = PlytaNaSlupach;

const std::string kMenuWarstw =
    "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\nclick TFormDane.Uwarstwione\n";
const std::string kWarstwy = "TFormWarstwy.";
const std::string kCaloscWarstw = "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";

std::string Warstwa(const char* e, const char* ni, const char* h, const char* g) {
  return "set " + kWarstwy + "EditE " + e + "\nset " + kWarstwy + "EditNi " + ni + "\nset " + kWarstwy + "EditH " + h + "\nset " + kWarstwy +
         "EditG " + g + "\nclick " + kWarstwy + "SpeedButtonDodaj\n";
}

// A profile with no layer whose depth is 0, a layer as deep as the one
// above, and a layer changed to lie below the next: each refused with its
// message (the "od:" line naming the depth it meets); a Poisson ratio of
// 0,5 refused at OK; "Anuluj" then stores nothing.
TEST_F(PlytaNaGruncie, RefusedLayersStoreNothing) {
  ASSERT_EQ(Uruchom("Tobrin6", ""), 0) << wynik_.Bledy;  // the header as the editor writes it
  const std::string ogl = Bajty("OGL");
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWarstw + "set " + kWarstwy + "EditH 0\nclick " + kWarstwy + "ButtonOK\n"
                                   "answer \"Głębokość nie może być zerowa\" OK\n" +
                                   Warstwa("20", "0,3", "2", "18") + Warstwa("30", "0,3", "2", "18") +
                                   "answer \"od: 2 m\" OK\n" + Warstwa("30", "0,3", "6", "18") +
                                   "choose " + kWarstwy + "ListBoxH 0\nset " + kWarstwy + "EditH 7\nclick " + kWarstwy +
                                   "SpeedButtonZmien\nanswer \"Głębokość musi być mniejsza\" OK\n"
                                   "choose " + kWarstwy + "ListBoxN 1\nexpect " + kWarstwy + "EditH 6 m\nset " + kWarstwy +
                                   "EditNi 0,5\nclick " + kWarstwy + "SpeedButtonZmien\nclick " + kWarstwy + "ButtonOK\n"
                                   "answer \"mniejsza od 0.5\" OK\nclick " + kWarstwy + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("TGR"));
  EXPECT_FALSE(Istnieje("EGR"));
  EXPECT_EQ(Bajty("OGL"), ogl);
}

// Two layers typed and saved as a soil profile, the dialog cancelled: the
// profile file holds them under number 1 and no subsoil exists. The
// profile read back in a new dialog and accepted is stored in .TGR byte
// for byte as the profile, and every element picked rests on it.
TEST_F(PlytaNaGruncie, ProfileSavedReadAndStored) {
  const std::string wrs = (folder_ / "Grunt.wrs").string();
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWarstw + "set " + kWarstwy + "EditOpis Glina na piasku\nset " + kWarstwy + "EditGran 0,2\n" +
                                   Warstwa("20", "0,3", "3", "18") + Warstwa("50", "0,25", "10", "19") + "click " + kWarstwy +
                                   "SpeedButtonZapisz\nfile " + kWarstwy + "SaveDialogGrunt " + wrs + "\nclick " + kWarstwy +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("TGR"));
  std::vector<TPodloze> profil;
  ASSERT_EQ(PlikZadania(wrs, sizeof(TPodloze)).CzytajWszystkie(profil), StanPliku::Ok);
  ASSERT_EQ(profil.size(), 2u);
  const float oczekiwane[2][4] = {{20, 0.3f, 3, 18}, {50, 0.25f, 10, 19}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(profil[i].Opis.Tekst(), "Glina na piasku");
    EXPECT_EQ(profil[i].Numer, 1);
    EXPECT_EQ(profil[i].C, oczekiwane[i][0]);
    EXPECT_EQ(profil[i].Wartosc52, oczekiwane[i][1]);
    EXPECT_EQ(profil[i].Wartosc56, oczekiwane[i][2]);
    EXPECT_EQ(profil[i].CiezarObjetosciowy, oczekiwane[i][3]);
  }
  EXPECT_EQ(profil[0].Wartosc64, 0.2f);  // the limit ratio, on the first layer only
  EXPECT_EQ(profil[1].Wartosc64, 0.0f);

  ASSERT_EQ(Uruchom("Tobrin6", kMenuWarstw + "click " + kWarstwy + "SpeedButtonCzytaj\nfile " + kWarstwy + "OpenDialogGrunt " + wrs +
                                   "\nexpect " + kWarstwy + "EditOpis Glina na piasku\nclick " + kWarstwy + "ButtonOK\n" + kCaloscWarstw +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  std::ifstream p(wrs, std::ios::binary);
  EXPECT_EQ(Bajty("TGR"), std::string(std::istreambuf_iterator<char>(p), {}));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.RodzajPodloza, 1);
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 4u);
  for (const TPodlozeElementu& g : egr) EXPECT_EQ(g.Opis, 1);
}

// The half-space: a Poisson ratio of 0,5 and a modulus of 0 refused with
// their messages, then E = 25 MPa, ν = 0,3, γ = 18 kN/m³ stored as the
// task's only description, number 1, under all four elements of the plate
// at once (no pick in a plate model).
TEST_F(PlytaNaGruncie, HalfSpaceGoesUnderTheWholePlate) {
  const std::string b = "TFormBusines.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\n"
                               "click TFormDane.Jednorodne\nexpect " + b + "EditOpis Jednorodne\nexpect " + b +
                                   "EditE 10 MPa\nset " + b + "EditNi 0,5\nclick " + b + "ButtonOK\n"
                                   "answer \"mniejsza od 0.5\" OK\nset " + b + "EditNi 0,3\nset " + b +
                                   "EditE 0\nclick " + b + "ButtonOK\nanswer \"większy od zera\" OK\nset " + b +
                                   "EditE 25 MPa\nset " + b + "EditGa 18\nclick " + b + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].Numer, 1);
  EXPECT_EQ(tgr[0].Opis.Tekst(), "Jednorodne");
  EXPECT_EQ(tgr[0].C, 25.0f);
  EXPECT_EQ(tgr[0].Wartosc52, 0.3f);
  EXPECT_EQ(tgr[0].CiezarObjetosciowy, 18.0f);
  EXPECT_EQ(tgr[0].Wartosc68, 0.0f);  // no tangential ratio in a plate model
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.RodzajPodloza, 2);
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 4u);
  for (std::size_t i = 0; i < egr.size(); ++i) {
    EXPECT_EQ(egr[i].Element, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(egr[i].Opis, 1);
  }
}

// "M" in a plate: the layers limited upwards at -20 kPa with a bearing
// limit of 150 kPa; the first record carries the flag and both limits, the
// second none. Friction is not offered in a plate.
TEST_F(PlytaNaGruncie, NonLinearLayersKeepTheirLimitsOnTheFirstRecord) {
  EXPECT_NE(Uruchom("Tobrin6", kMenuWarstw + "click " + kWarstwy + "SpeedButtonNielin\nclick " + kWarstwy + "CheckBoxTar\n"), 0);
  EXPECT_NE(wynik_.Bledy.find("CheckBoxTar"), std::string::npos) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWarstw + Warstwa("20", "0,3", "3", "18") + Warstwa("50", "0,25", "10", "19") +
                                   "click " + kWarstwy + "SpeedButtonNielin\nclick " + kWarstwy + "RadioButtonOgran\nset " + kWarstwy +
                                   "EditOg -20 kPa\nset " + kWarstwy + "EditOd 150 kPa\nclick " + kWarstwy + "ButtonOK\n" + kCaloscWarstw +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 2u);
  EXPECT_EQ(tgr[0].Ograniczone, 1);
  EXPECT_EQ(tgr[0].Jednostronne, 0);
  EXPECT_EQ(tgr[0].GranicaOdrywania, -20.0f);
  EXPECT_EQ(tgr[0].GranicaNosnosci, 150.0f);
  EXPECT_EQ(tgr[0].Wartosc80, 0.0f);
  EXPECT_EQ(tgr[1].Ograniczone, 0);
  EXPECT_EQ(tgr[1].GranicaNosnosci, 0.0f);
}

// The half-space with "M": one-sided at -10 kPa goes into its record. A
// second definition in the same run opens with it; asked to drop the
// non-linear settings ("Usuń", "Tak") it stores none.
TEST_F(PlytaNaGruncie, HalfSpaceTakesItsNonLinearSettings) {
  const std::string b = "TFormBusines.";
  const std::string jednorodne = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\n"
                                 "click TFormDane.Jednorodne\n";
  ASSERT_EQ(Uruchom("Tobrin6", jednorodne + "click " + b + "SpeedButtonNielin\nclick " + b + "RadioButtonJedno\nset " +
                                   b + "EditJg -10 kPa\nclick " + b + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].Jednostronne, 1);
  EXPECT_EQ(tgr[0].Ograniczone, 0);
  EXPECT_EQ(tgr[0].GranicaOdrywania, -10.0f);
  // In one run the second dialog starts from the description just given.
  const std::string jeden = "click " + b + "SpeedButtonNielin\nclick " + b + "RadioButtonJedno\nset " + b +
                            "EditJg -10 kPa\nclick " + b + "ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", jednorodne + jeden + jednorodne + "expect " + b + "EditJg -10 kPa\nclick " + b +
                                   "SpeedButtonNielin\n"
                                   "expect " + b + "RadioButtonJedno 1\nclick " + b + "SpeedButtonUsun\n"
                                   "answer \"Usunąć opis nieliniowy?\" Tak\nclick " + b + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].Jednostronne, 0);
  EXPECT_EQ(tgr[0].GranicaOdrywania, 0.0f);
}

class PowlokaNaGruncie : public PlytaNaSlupach {
 protected:
  TypModeluZadania Model() const override { return Powloka; }
};

// A shell: one-sided at -5 kPa with friction. A coefficient of 0 is
// refused at OK; 0,4 is stored where the excavation depth is. Saved as a
// profile and read back, the friction returns with the one-sided limit.
TEST_F(PowlokaNaGruncie, FrictionNeedsItsCoefficientAndReplacesTheExcavation) {
  const std::string wrs = (folder_ / "Grunt.wrs").string();
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWarstw + Warstwa("20", "0,3", "3", "18") + "click " + kWarstwy +
                                   "SpeedButtonNielin\nclick " + kWarstwy + "RadioButtonJedno\nset " + kWarstwy +
                                   "EditJg -5 kPa\nclick " + kWarstwy + "CheckBoxTar\nset " + kWarstwy + "EditMi 0\nclick " + kWarstwy +
                                   "ButtonOK\nanswer \"Musi być zadany składnik styczny\" OK\nset " + kWarstwy +
                                   "EditMi 0,4\nclick " + kWarstwy + "SpeedButtonZapisz\nfile " + kWarstwy + "SaveDialogGrunt " +
                                   wrs + "\nclick " + kWarstwy + "ButtonOK\n" + kCaloscWarstw +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].Jednostronne, 1);
  EXPECT_EQ(tgr[0].GranicaOdrywania, -5.0f);
  EXPECT_EQ(tgr[0].Wartosc80, 0.4f);
  ASSERT_EQ(Uruchom("Tobrin6", kMenuWarstw + "click " + kWarstwy + "SpeedButtonCzytaj\nfile " + kWarstwy + "OpenDialogGrunt " + wrs +
                                   "\nexpect " + kWarstwy + "SpeedButtonNielin 1\nexpect " + kWarstwy + "RadioButtonJedno 1\nexpect " +
                                   kWarstwy + "EditJg -5 kPa\nexpect " + kWarstwy + "CheckBoxTar 1\nexpect " + kWarstwy +
                                   "EditMi 0,4\nclick " + kWarstwy + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
}

}  // namespace
}  // namespace qd6::edytor::test
