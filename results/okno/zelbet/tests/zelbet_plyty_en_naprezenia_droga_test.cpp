// The menu of the in-plane stresses ("Napręż.w osi płyty") of the EN plate
// data dialog, on the simply supported plate solved by the real Kalder6
// and designed: its items by the directions ticked and the stresses
// stored, the stresses typed at elements picked in the drawing and read
// back from .SIP byte by byte, the maps of σx and σy, a wall's stresses of
// the same mesh taken with their signs turned.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"

namespace qd6::droga {
namespace {

using testy::Rzeczywista;

// The stresses of every element of the plate by halves: the left half
// (x below 3 m) σx = lewaX, σy = lewaY, the right half prawaX, prawaY.
std::vector<TNaprezeniaPlyty> SipPolowek(double lewaX, double prawaX, double lewaY, double prawaY) {
  std::vector<TNaprezeniaPlyty> sip(static_cast<std::size_t>(wyniki::Stan().LiczbaPlaskich()));
  for (std::size_t e = 0; e < sip.size(); ++e) {
    const bool lewa = static_cast<int>(e) % kN < kN / 2;
    sip[e].Element = static_cast<std::int32_t>(e + 1);
    sip[e].SigmaX = lewa ? lewaX : prawaX;
    sip[e].SigmaY = lewa ? lewaY : prawaY;
  }
  return sip;
}

// The legend's labels as numbers, top to bottom.
std::vector<double> EtykietyLegendy(const wyniki::Wyniki& w) {
  const wyniki::TLegendaBarw& l = w.Plaskie.Legenda;
  std::vector<double> v;
  for (int k = 0; k < l.LiczbaEtykiet; ++k) v.push_back(TekstNaLiczbe(w.Liczby, l.Etykiety[static_cast<std::size_t>(k)]));
  return v;
}

class NaprezeniaPlytyEN : public PlytaZelbetowaWOknie {
 protected:
  void SetUp() override {
    PlytaZelbetowaWOknie::SetUp();
    PlytaZaprojektowana(3);
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    PlytaZelbetowaWOknie::TearDown();
  }
  // The EN data dialog opened by "Wg PN-EN", each opening answered by
  // `dane` (its count in `otwarcia`), the value dialogs of the picks by
  // `wartosc`.
  void Dialogi(const std::function<void(wyniki::TFormDaneZelbEN&)>& dane,
               const std::function<void(wyniki::TFormOdchylka&)>& wartosc = {}) {
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, poprzedni, dane, wartosc](ui::Form& f) {
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) {
        ++otwarcia;
        return dane(*d);
      }
      if (auto* o = dynamic_cast<wyniki::TFormOdchylka*>(&f); o && wartosc) return wartosc(*o);
      poprzedni(f);
    };
  }
  std::vector<TNaprezeniaPlyty> Sip(double lewaX, double prawaX, double lewaY, double prawaY) {
    return SipPolowek(lewaX, prawaX, lewaY, prawaY);
  }
  std::filesystem::path PlikSip() { return folder_ / "Test.SIP"; }
  int otwarcia = 0;
};

// The items by the directions ticked, with no .SIP: only X offers "Zadaj
// sigma X", only Y "Zadaj sigma Y", both "Zadaj sigX i sigY" alone;
// "Czytaj z Tarczy" always; nothing to show, read or remove. With a .SIP
// of σx only, "Pokaż sigma X", "Odczyt wartości" and "Usuń naprężenia"
// come, "Pokaż sigma Y" does not; an empty .SIP has no stresses.
TEST_F(NaprezeniaPlytyEN, PozycjeMenuWedlugKierunkowINaprezen) {
  ASSERT_FALSE(HasFatalFailure());
  struct Przypadek {
    bool x, y;
    int sip;  // 0 none, 1 σx only, 2 empty file
    bool zadajX, zadajY, zadajXY, pokazX, pokazY, odczyt, usun;
  };
  const Przypadek przypadki[] = {
      {true, false, 0, true, false, false, false, false, false, false},
      {false, true, 0, false, true, false, false, false, false, false},
      {true, true, 0, false, false, true, false, false, false, false},
      {true, false, 1, true, false, false, true, false, true, true},
      {false, true, 2, false, true, false, false, false, false, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(&p - przypadki));
    std::filesystem::remove(PlikSip());
    if (p.sip == 1) {
      ASSERT_EQ(wyniki::Stan().Plik("SIP", sizeof(TNaprezeniaPlyty)).ZapiszWszystkie(Sip(-1, -2, 0, 0)), StanPliku::Ok);
    }
    if (p.sip == 2) std::ofstream(PlikSip(), std::ios::binary).close();
    int menu = 0;
    Dialogi([&](wyniki::TFormDaneZelbEN& d) {
      EXPECT_FALSE(d.SpeedButtonSigma.Visible()) << "no direction ticked";
      if (p.x) d.CheckBoxSkurczX.Click();
      if (p.y) d.CheckBoxSkurczY.Click();
      ASSERT_TRUE(d.SpeedButtonSigma.Visible());
      EXPECT_EQ(d.SpeedButtonSigma.GetFont().Color, p.sip ? ui::clPurple : ui::clWindowText);
      d.PopupMenuSig.OnPopup = [&menu](ui::Component*) { ++menu; };
      d.SpeedButtonSigma.Click();
      EXPECT_EQ(d.ZadajSigX.Visible(), p.zadajX);
      EXPECT_EQ(d.ZadajSigY.Visible(), p.zadajY);
      EXPECT_EQ(d.ZadajsigXY.Visible(), p.zadajXY);
      EXPECT_TRUE(d.CzytajSig.Visible());
      EXPECT_EQ(d.PokazSigX.Visible(), p.pokazX);
      EXPECT_EQ(d.PokazSigY.Visible(), p.pokazY);
      EXPECT_EQ(d.OdczytSig.Visible(), p.odczyt);
      EXPECT_EQ(d.UsunSig.Visible(), p.usun);
      d.SpeedButtonAnuluj.Click();
    });
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
    EXPECT_EQ(menu, 1) << "the menu pops up";
  }
}

// "Zadaj sigma X" on a task without .SIP marks the set as waiting for the
// stresses (byte 628 = 1, X reinforcement byte 619 = 1) and closes the
// dialog for the pick. The mesh is 12 x 12 elements numbered row by row
// from the origin: the window about nodes 1 and 16 holds elements 1 and 2,
// that about nodes 2 and 16 element 2 alone. Typed −1,5 then −0,8 in
// "Naprężenia X", .SIP is written by "Zakończ" as (1, −1.5, 0) and
// (2, −0.8, 0), and the plate's data are shown again.
TEST_F(NaprezeniaPlytyEN, NaprezeniaWpisaneWybranymElementom) {
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<std::string> tytuly, odpowiedzi = {"-1,5", "-0,8"};
  Dialogi(
      [this](wyniki::TFormDaneZelbEN& d) {
        if (otwarcia > 1) return d.SpeedButtonAnuluj.Click();
        d.CheckBoxSkurczX.Click();
        d.SpeedButtonSigma.Click();
        ASSERT_TRUE(d.ZadajSigX.Visible());
        d.ZadajSigX.Click();
      },
      [&tytuly, &odpowiedzi](wyniki::TFormOdchylka& o) {
        tytuly.push_back(o.Caption());
        ASSERT_FALSE(odpowiedzi.empty());
        testy::WpiszZEnterem(o.EditOdchylka, odpowiedzi.front());
        odpowiedzi.erase(odpowiedzi.begin());
        o.ButtonOK.Click();
      });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  ASSERT_TRUE(w.Listy.TrwaZadawanieNaprezen) << "the pick of the elements follows";
  const std::vector<unsigned char> zbo = testy::BajtyPliku(folder_ / "Test.ZBO");
  ASSERT_GE(zbo.size(), sizeof(TZbrojenieObszaru));
  EXPECT_EQ(zbo[619], 1);
  EXPECT_EQ(zbo[620], 0);
  EXPECT_EQ(zbo[628], 1);
  OknoWezlow(1, 16);
  OknoWezlow(2, 16);
  EXPECT_EQ(tytuly, (std::vector<std::string>{"Naprężenia X", "Naprężenia X"}));
  EXPECT_FALSE(std::filesystem::exists(PlikSip())) << "written only when the pick ends";
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Listy.TrwaZadawanieNaprezen);
  EXPECT_EQ(otwarcia, 2) << "the plate's data shown again";
  const std::vector<unsigned char> b = testy::BajtyPliku(PlikSip());
  ASSERT_EQ(b.size(), 48u);
  std::int32_t e1 = 0, e2 = 0;
  std::memcpy(&e1, b.data(), 4);
  std::memcpy(&e2, b.data() + 24, 4);
  EXPECT_EQ(e1, 1);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 8), -1.5);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 16), 0.0);
  EXPECT_EQ(e2, 2);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 32), -0.8);
  EXPECT_DOUBLE_EQ(Rzeczywista(b, 40), 0.0);
}

// "Pokaż sigma X" draws σx = 2 MPa in the left half and 4 MPa in the right
// half of the plate as two classes of the first two colours of the scale,
// titled "Napręzenia Sig X w osi płyty"; "Pokaż sigma Y" with σy = 3 and
// 5 MPa runs the scale the other way (its last two colours) under the Y
// title. "Anuluj" takes the map away.
TEST_F(NaprezeniaPlytyEN, MapyNaprezenSigXISigY) {
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.Plik("SIP", sizeof(TNaprezeniaPlyty)).ZapiszWszystkie(Sip(2, 4, 3, 5)), StanPliku::Ok);
  const char* tytulX = "Napręzenia Sig X w osi płyty";
  const char* tytulY = "Napręzenia Sig Y w osi płyty";
  Dialogi([&](wyniki::TFormDaneZelbEN& d) {
    d.CheckBoxSkurczY.Click();
    d.SpeedButtonSigma.Click();
    ASSERT_TRUE(d.PokazSigX.Visible());
    ASSERT_TRUE(d.PokazSigY.Visible());
    const auto skala = MapaPolowek([&d] { d.PokazSigX.Click(); }, tytulX, tytulY, 1, 2);
    MapaPolowek([&d] { d.PokazSigY.Click(); }, tytulY, tytulX, 20, 19, &skala);
    Rysunek().Clear();
    d.SpeedButtonAnuluj.Click();
    EXPECT_FALSE(Rysunek().FindText(tytulY));
    EXPECT_FALSE(w.ZelbetPlyt.MapaNaprezenWidoczna);
  });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(otwarcia, 1);
}

// The colour legend of "Pokaż sigma X" over the reinforcement labels the
// given stresses, not the steel: numbers from the largest at the top,
// σx = 4 MPa of the right half, down to the smallest, 2 MPa of the left.
TEST_F(NaprezeniaPlytyEN, LegendaMapyNaprezenPodajeNaprezeniaMalejaco) {
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.Plik("SIP", sizeof(TNaprezeniaPlyty)).ZapiszWszystkie(Sip(2, 4, 3, 5)), StanPliku::Ok);
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  Dialogi([&](wyniki::TFormDaneZelbEN& d) {
    d.CheckBoxSkurczY.Click();
    d.SpeedButtonSigma.Click();
    d.PokazSigX.Click();
    ASSERT_TRUE(w.ZelbetPlyt.MapaNaprezenWidoczna);
    const wyniki::TLegendaBarw& l = w.Plaskie.Legenda;
    ASSERT_GE(l.LiczbaEtykiet, 2);
    for (int k = 0; k < l.LiczbaEtykiet; ++k)
      EXPECT_EQ(l.Etykiety[static_cast<std::size_t>(k)].find('#'), std::string::npos) << k;
    const std::vector<double> v = EtykietyLegendy(w);
    for (std::size_t k = 1; k < v.size(); ++k) EXPECT_LE(v[k], v[k - 1]) << k;
    EXPECT_NEAR(v.front(), 4, 0.01);
    EXPECT_NEAR(v.back(), 2, 0.01);
    d.SpeedButtonAnuluj.Click();
  });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
}

// The plate solved with a PN-EN concrete and not designed yet: the first
// press of "Żelbet SGN" opens the EN data dialog over the results shown,
// and there "Pokaż sigma X" labels the legend from the smallest stress at
// the top, σx = 2 MPa of the left half, up to 4 MPa of the right.
class NaprezeniaPrzedProjektem : public PlytaZelbetowaWOknie {
 protected:
  void SetUp() override {
    PlytaZelbetowaWOknie::SetUp();
    BetonC2530();
    PlytaRozwiazana(3);
  }
};

TEST_F(NaprezeniaPrzedProjektem, LegendaMapyNaprezenPozaZbrojeniemRosnaco) {
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.Plik("SIP", sizeof(TNaprezeniaPlyty)).ZapiszWszystkie(SipPolowek(2, 4, 3, 5)), StanPliku::Ok);
  ASSERT_FALSE(w.Warstwa.Zbrojenie);
  int otwarcia = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f);
    if (!d) return poprzedni(f);
    ++otwarcia;
    d->CheckBoxSkurczY.Click();
    d->SpeedButtonSigma.Click();
    d->PokazSigX.Click();
    EXPECT_TRUE(w.ZelbetPlyt.MapaNaprezenWidoczna);
    EXPECT_FALSE(w.Warstwa.Zbrojenie);
    const std::vector<double> v = EtykietyLegendy(w);
    EXPECT_GE(v.size(), 2u);
    for (std::size_t k = 1; k < v.size(); ++k) EXPECT_GE(v[k], v[k - 1]) << k;
    if (!v.empty()) {
      EXPECT_NEAR(v.front(), 2, 0.01);
      EXPECT_NEAR(v.back(), 4, 0.01);
    }
    d->SpeedButtonAnuluj.Click();
  };
  okno->SpeedButtonZelbet.Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(otwarcia, 1);
}

// "Czytaj z Tarczy": a wall's .SIT of 143 records for the 144 elements is
// refused with "Różna liczba elementów" and leaves .SIP as it was; one of
// 144 records (σx 1 / 2, σy −3 / −4 MPa by halves) becomes the task's .SIP
// with both signs turned (−1 / −2, 3 / 4), and the σx map is shown.
TEST_F(NaprezeniaPlytyEN, NaprezeniaTarczyZOdwroconymZnakiem) {
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaPlaskich(), 144);
  const std::vector<TNaprezeniaPlyty> tarcza = Sip(1, 2, -3, -4);
  const PlikZadania krotka((folder_ / "Krotka.SIT").string(), sizeof(TNaprezeniaPlyty));
  const PlikZadania pelna((folder_ / "Sciana.SIT").string(), sizeof(TNaprezeniaPlyty));
  ASSERT_EQ(krotka.ZapiszWszystkie(std::vector<TNaprezeniaPlyty>(tarcza.begin(), tarcza.end() - 1)), StanPliku::Ok);
  ASSERT_EQ(pelna.ZapiszWszystkie(tarcza), StanPliku::Ok);
  ASSERT_EQ(w.Plik("SIP", sizeof(TNaprezeniaPlyty)).ZapiszWszystkie(Sip(-9, -9, 0, 0)), StanPliku::Ok);
  const std::vector<unsigned char> przed = testy::BajtyPliku(PlikSip());
  std::string wybrany;
  std::vector<std::string> filtry;
  ui::App().DialogHandler = [&](ui::CommonDialog& c) {
    auto& o = static_cast<ui::OpenDialog&>(c);
    filtry.push_back(o.Filter);
    o.Accept(wybrany);
    return true;
  };
  Dialogi([&](wyniki::TFormDaneZelbEN& d) {
    d.CheckBoxSkurczX.Click();
    wybrany = krotka.Nazwa();
    komunikaty.clear();
    d.SpeedButtonSigma.Click();
    d.CzytajSig.Click();
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Różna liczba elementów"});
    EXPECT_EQ(testy::BajtyPliku(PlikSip()), przed);
    wybrany = pelna.Nazwa();
    d.SpeedButtonSigma.Click();
    d.CzytajSig.Click();
    EXPECT_TRUE(w.ZelbetPlyt.MapaNaprezenWidoczna);
    EXPECT_TRUE(Rysunek().FindText("Napręzenia Sig X w osi płyty"));
    d.SpeedButtonAnuluj.Click();
  });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(filtry, (std::vector<std::string>{"Napreżenia|*.SIT", "Napreżenia|*.SIT"}));
  const std::vector<unsigned char> b = testy::BajtyPliku(PlikSip());
  ASSERT_EQ(b.size(), 144u * 24u);
  for (std::size_t e : {std::size_t{0}, std::size_t{11}}) {
    std::int32_t n = 0;
    std::memcpy(&n, b.data() + 24 * e, 4);
    EXPECT_EQ(n, static_cast<std::int32_t>(e + 1));
    const bool lewa = e < 6;
    EXPECT_DOUBLE_EQ(Rzeczywista(b, 24 * e + 8), lewa ? -1.0 : -2.0);
    EXPECT_DOUBLE_EQ(Rzeczywista(b, 24 * e + 16), lewa ? 3.0 : 4.0);
  }
}

}  // namespace
}  // namespace qd6::droga
