// A member's section changed from the result dialog and the model data
// written back: the section computed by the section program (its start seen
// through the shell hook, its hand-back file written as it writes it), a
// section of the model for the designed place, and the write-back of the
// bar sections and of the Polish design records that the results window
// runs when it closes.
#include <cstring>
#include <fstream>

#include "common/rekordy_skv.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

// HEB 240 (EN 10365).
Profil HEB240() {
  return {"HEB 240", 0, 0, 4, 0, 240, 240, 10, 17, 21, 106.0, 81.6, 33.23, 11260, 3923, 938.3, 326.9, 1053,
          498.4, 102.7, 486900};
}

class Przekroj : public DrogaStali {
 protected:
  // The portal frame in steel design, its bars as .BEL holds them.
  void PortalIBelki() {
    ASSERT_NO_FATAL_FAILURE(Portal());
    bel_ = Rekordy<TPret>("BEL");
  }
  // The section program as the shell starts it: it saves `profil` into the
  // file it is given when `akceptuj`, and writes its hand-back file.
  void Sekvio(const Profil& profil, bool akceptuj) {
    platform::Shell::setHook([this, profil, akceptuj](const platform::ProcessStart& s, std::string&) {
      sekvio_.push_back(s);
      if (akceptuj) {
        EXPECT_EQ(PlikZadania(s.arguments.at(0), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(RekordyProfilu(profil)),
                  StanPliku::Ok);
      }
      EXPECT_EQ(ZapiszZwrotSekvio((folder_ / NazwaPlikuSKV).string(), akceptuj), StanPliku::Ok);
      return true;
    });
  }
  // The member of bar 3 designed; in its first result dialog `zmiana` acts
  // (a section change ends that dialog with "Wróć"); the member dialog's OK
  // is pressed again and the next result dialog confirmed.
  void ZmienPrzekroj(std::function<void(TFormWynikSt&)> zmiana) {
    Stan().Stal.ZbiorWyboru = {3};
    Akcja<TFormWymiarSt>("TFormWymiarSt", [this](TFormWymiarSt& d) {
      d.ButtonOK.Click();
      podpis_ = d.Caption();
      if (d.GetModalResult() == ui::mrNone) d.ButtonOK.Click();
    });
    int pokaz = 0;
    Akcja<TFormWynikSt>("TFormWynikSt", [&pokaz, zmiana, this](TFormWynikSt& r) {
      przekroje_.push_back(r.LabelPrz.Caption());
      if (pokaz++ == 0) {
        zmiana(r);
        if (r.GetModalResult() != ui::mrNone) return;
      }
      r.ButtonOK.Click();
    });
    // "Wymiarowanie elem." of the steel menu, then the member picked.
    WymiarujElementStalowy(Stan());
    WymiarujWybranyElement(Stan());
  }
  // The section of model bar k in the results store.
  int PrzekrojPreta(std::int32_t k) const {
    const std::int32_t p = Stan().IndeksyPretow.at(static_cast<std::size_t>(k));
    return Stan().ElementyPretowe.at(static_cast<std::size_t>(p - 1)).Przekroj;
  }
  // The .BEL records as read before, every byte but the section of `pret`
  // unchanged and that one `przekroj`.
  void BelkiZmienione(std::int32_t pret, std::uint8_t przekroj) {
    const std::vector<TPret> bel = Rekordy<TPret>("BEL");
    ASSERT_EQ(bel.size(), bel_.size());
    for (std::size_t k = 0; k < bel.size(); ++k) {
      TPret oczekiwany = bel_[k];
      if (static_cast<std::int32_t>(k + 1) == pret) oczekiwany.Przekroj = przekroj;
      EXPECT_EQ(std::memcmp(&bel[k], &oczekiwany, sizeof(TPret)), 0) << "bar " << k + 1;
    }
  }

  std::vector<platform::ProcessStart> sekvio_;
  std::vector<std::string> przekroje_;
  std::vector<TPret> bel_;
  std::string podpis_;
};

// "W wybranym miejscu" with the section program: the new section 3 is a
// copy of section 1's file handed to the program, which saves HEB 240 and
// accepts. .PRZ grows by its record, bar 3 takes it in the store and in
// .BEL, the task is marked changed, and the member is checked again; its
// flanges of 17 mm take S235 at fy = 235 MPa (PN-EN 1993-1-1 table 3.1,
// t ≤ 40 mm), and the class 1 section its plastic modulus (6.2.1(7)):
//   NRd = 106.0 · 23.5 = 2491 kN,
//   MRd = 1053 · 0.235 = 247.46 kNm,
//   206.67/2491 + 20/247.46 = 0.0830 + 0.0808 = 0.16 (0.25 with HEB 200).
TEST_F(Przekroj, ProgramPrzekrojowWWybranymMiejscu) {
  ASSERT_NO_FATAL_FAILURE(PortalIBelki());
  Sekvio(HEB240(), true);
  odpowiedzi = {false};  // "Tak", the second button
  ASSERT_NO_FATAL_FAILURE(ZmienPrzekroj([](TFormWynikSt& r) {
    r.RadioButtonWybrane.Click();
    r.SpeedButtonSekvio.Click();
  }));
  EXPECT_TRUE(JestWiadomosc("Zmienić przekrój w wybranym miejsce?"));
  ASSERT_EQ(sekvio_.size(), 1u);
  EXPECT_NE(sekvio_[0].program.find("Sekvio6"), std::string::npos);
  EXPECT_EQ(fs::path(sekvio_[0].arguments.at(0)), folder_ / "Test.003");
  EXPECT_FALSE(fs::exists(folder_ / NazwaPlikuSKV));
  const std::vector<TPrzekroj> prz = Rekordy<TPrzekroj>("PRZ");
  ASSERT_EQ(prz.size(), 3u);
  EXPECT_EQ(prz[2].Nazwa.Tekst(), "HEB 240");
  EXPECT_DOUBLE_EQ(prz[2].A, 106.0);
  EXPECT_DOUBLE_EQ(prz[2].Jz, 11260);
  EXPECT_EQ(prz[0].Nazwa.Tekst(), "HEB 200");
  EXPECT_EQ(PrzekrojPreta(3), 3);
  EXPECT_EQ(PrzekrojPreta(1), 1);
  BelkiZmienione(3, 3);
  EXPECT_EQ(NaglowekZPliku().ModelZmieniony, 1);
  EXPECT_EQ(przekroje_, (std::vector<std::string>{"0,25", "0,16"}));
  EXPECT_EQ(podpis_, "Wymiarowanie elementu stalowego (HEB 240)");
}

// The section program left without accepting, and the question answered
// "Nie": nothing changes, not even a file for a new section number.
TEST_F(Przekroj, BezAkceptacjiNicSieNieZmienia) {
  ASSERT_NO_FATAL_FAILURE(PortalIBelki());
  Sekvio(HEB240(), false);
  odpowiedzi = {true, false};  // "Nie" first, then "Tak"
  ASSERT_NO_FATAL_FAILURE(ZmienPrzekroj([](TFormWynikSt& r) {
    r.RadioButtonWybrane.Click();
    r.SpeedButtonSekvio.Click();
    r.SpeedButtonSekvio.Click();
  }));
  ASSERT_EQ(sekvio_.size(), 1u);
  EXPECT_FALSE(fs::exists(folder_ / "Test.003"));
  EXPECT_FALSE(fs::exists(folder_ / NazwaPlikuSKV));
  EXPECT_EQ(Rekordy<TPrzekroj>("PRZ").size(), 2u);
  EXPECT_EQ(PrzekrojPreta(3), 1);
  BelkiZmienione(3, 1);
  EXPECT_EQ(przekroje_, (std::vector<std::string>{"0,25"}));
}

// A section of the model for the designed place changes the bar in the
// store only; .BEL follows when the window closes (the write-back), which
// changes byte 15 of that bar's record and nothing else.
TEST_F(Przekroj, PrzekrojModeluIZapisBelek) {
  ASSERT_NO_FATAL_FAILURE(PortalIBelki());
  ASSERT_NO_FATAL_FAILURE(ZmienPrzekroj([](TFormWynikSt& r) {
    r.RadioButtonWybrane.Click();
    ASSERT_TRUE(r.ComboBoxPrz.Visible());
    r.ComboBoxPrz.UserSelect(1);
  }));
  EXPECT_EQ(PrzekrojPreta(3), 2);
  BelkiZmienione(3, 1);
  ASSERT_TRUE(ZapiszBelki(Stan()));
  BelkiZmienione(3, 2);
}

// "Zapisać do pliku" logs the designed bar in .STX from the labels as shown:
// a missing file gets the title line first; an existing one asks, "Tak"
// appends and "Nie" starts the file anew. On disk the text is code page
// 1250 with CR LF line ends. The column's deflection from its chord under
// the end moment M = 20 kNm, at the analysed section 2.5 m from its foot:
//   y = M x (L² - x²)/(6 EI L) = 20 · 2.5 · (16 - 6.25)/(6 · 11961.6 · 4)
//   = 1.70 mm (EI = 210e6 · 5696e-8 kNm²); its section 0.25 and member 0.31
//   utilisations are those worked in Droga.SlupPortaluNiM.
TEST_F(Przekroj, ZapisDoPlikuSTX) {
  ASSERT_NO_FATAL_FAILURE(Portal());
  Stan().NaglowekZadania.Temat.Ustaw("Hala");
  odpowiedzi = {false, true};  // "Tak", then "Nie"
  ASSERT_NO_FATAL_FAILURE(ZmienPrzekroj([](TFormWynikSt& r) {
    r.SpeedButtonZapis.Click();
    r.SpeedButtonZapis.Click();
    r.ButtonOK.Click();
  }));
  const std::string linia = "Pr\xeat: 3, Przekr\xf3j: 1.HEB 200 (No\x9c\x6eo\x9c\xe6: 0,25/0,31 Strza\xb3ka: 1,7mm Smuk\xb3o\x8c\xe6: 79)\r\n";
  std::ifstream f(folder_ / "Test.STX", std::ios::binary);
  const std::string bajty{std::istreambuf_iterator<char>(f), {}};
  EXPECT_EQ(bajty, " Zadanie: Hala\r\n" + linia + linia);
  Stan().Stal.ZbiorWyboru = {3};
  ASSERT_NO_FATAL_FAILURE(ZmienPrzekroj([](TFormWynikSt& r) {
    r.SpeedButtonZapis.Click();
    r.ButtonOK.Click();
  }));
  std::ifstream g(folder_ / "Test.STX", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(g), {}), " Zadanie: Hala\r\n" + linia);
  EXPECT_TRUE(JestWiadomosc("Plik istnieje. Dopisać?"));
}

}  // namespace
}  // namespace qd6::wyniki::testy
