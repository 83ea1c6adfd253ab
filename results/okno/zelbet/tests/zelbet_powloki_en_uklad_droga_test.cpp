// The reinforcement system of an EN shell set in its data dialog, opened
// through the results window on the square plate as a shell solved by the
// real Kalder6: the system stored in the set (.ZBO byte 568) names the
// layer groups, shows the centre of a polar, cylindrical or conical one and
// ticks "Pokaz układy w elementach", which draws the element systems; OK
// stores the system and the tick (byte 627), read back byte by byte. Keys
// on OK reach the window's shortcuts; "?" of the centre shows its advice.
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_tarczy_en.h"
#include "results/dialogi/frag_mat.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/okno/tests/porady_listy.h"
#include "results/okno/zelbet/tests/zelbet_en_w_oknie.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/klawisze_dialogu.h"

namespace qd6::droga {
namespace {

// What each stored system shows, from the table of systems: the caption of
// the system's kind, whether the centre boxes and the element-system box
// are shown, the groups of dX and gY, and the two axis notes (empty: not
// shown).
struct UkladPowloki {
  const char* nazwa;
  std::uint8_t kod;
  const char* bieg;
  bool srodek, uklady;
  const char *dx, *gy, *os23, *os24;
};

const UkladPowloki kUklady[] = {
    {"Brak", 0, nullptr, false, false, " Strona(-)/Kier.Xzbr ", " Strona(+) Yzbr ", "", ""},
    {"Biegunowy", 1, "biegunowy", true, false, " Strona(-)/Kier.R ", " Strona(+)/Kier.O ", "", ""},
    {"Walcowy", 2, "walcowy", false, true, " Strona(-)/Kier.x` ", " Strona(+)/Kier.y` ", "", ""},
    {"Stozkowy", 3, "stożkowy", true, true, " Strona(-)/Kier.T ", " Strona(+)/Kier.O ", "", ""},
    {"Kopula", 4, nullptr, false, true, " Strona(-)/Kier.P ", " Strona(+)/Kier.O ", "", ""},
    {"Elementowy", 5, nullptr, false, true, " Strona(-)/Kier.x` ", " Strona(+)/Kier.y` ", "oś x` - oś elementowa",
     "oś y` - oś elementowa"},
};

class UkladZbrojeniaEN : public DaneZelbetuEN {
 protected:
  // The shell solved and opened, its first set stored by OK.
  void PowlokaZZestawem() {
    Powloka();
    ASSERT_FALSE(HasFatalFailure());
    Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
            [](wyniki::TFormDaneZelbO_EN& d) { d.ButtonOK.Click(); });
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  }
  // The stored set given the system `kod` and the centre (2,5; −1; 0,75) m.
  void UkladWZestawie(std::uint8_t kod) {
    const PlikZadania zbo = wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru));
    TZbrojenieObszaru z{};
    ASSERT_EQ(zbo.Czytaj(0, z), StanPliku::Ok);
    z.Biegunowe = kod;
    z.XsBiegun = 2.5;
    z.YsBiegun = -1;
    z.ZsBiegun = 0.75f;
    ASSERT_EQ(zbo.Zapisz(0, z), StanPliku::Ok);
  }
};

TEST_F(UkladZbrojeniaEN, PowlokaUkladZbrojeniaZZestawu) {
  PowlokaZZestawem();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  for (const UkladPowloki& u : kUklady) {
    SCOPED_TRACE(u.nazwa);
    UkladWZestawie(u.kod);
    ASSERT_FALSE(HasFatalFailure());
    const bool przed = w.Rysunek.Pokaz.UkladyPlaskich;
    int otwarte = 0;
    Dialogi([](wyniki::TFormOtulenia_O&) { ADD_FAILURE() << "the task has a set"; },
            [&](wyniki::TFormDaneZelbO_EN& d) {
              ++otwarte;
              EXPECT_EQ(d.LabelUklad.Visible(), u.bieg != nullptr);
              EXPECT_EQ(d.LabelBieg.Visible(), u.bieg != nullptr);
              EXPECT_EQ(d.SpeedButtonBieg.Visible(), u.bieg != nullptr);
              if (u.bieg) { EXPECT_EQ(d.LabelBieg.Caption(), u.bieg); }
              EXPECT_EQ(d.EditXs.Visible(), u.srodek);
              EXPECT_EQ(d.EditZs.Visible(), u.srodek);
              if (u.srodek) {
                EXPECT_EQ(d.EditXs.Text(), "Xś= 2,5 m");
                EXPECT_EQ(d.EditYs.Text(), "Yś= -1 m");
                EXPECT_EQ(d.EditZs.Text(), "Zś= 0,75 m");
              }
              EXPECT_EQ(d.CheckBoxUkl.Visible(), u.uklady);
              EXPECT_EQ(d.CheckBoxUkl.Checked(), u.uklady);
              EXPECT_EQ(w.Rysunek.Pokaz.UkladyPlaskich, u.uklady ? !przed : przed)
                  << "the tick draws the element systems of the window";
              EXPECT_EQ(d.GroupBoxDx.Caption(), u.dx);
              EXPECT_EQ(d.GroupBoxGy.Caption(), u.gy);
              EXPECT_EQ(d.Label23.Visible(), *u.os23 != 0);
              if (*u.os23) { EXPECT_EQ(d.Label23.Caption(), u.os23); }
              if (*u.os24) { EXPECT_EQ(d.Label24.Caption(), u.os24); }
              d.ButtonOK.Click();
            });
    P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
    EXPECT_EQ(otwarte, 1);
    const std::vector<unsigned char> b = Zbo();
    ASSERT_EQ(b.size(), sizeof(TZbrojenieObszaru));
    EXPECT_EQ(b[568], u.kod);
    EXPECT_EQ(b[627], u.uklady ? 1 : 0);
  }
}

// The dome's note names its meridian bars; "?" of a polar centre shows the
// advice of the reinforcement centre; a key on OK goes on to the window's
// shortcuts, Backspace too, with no advice of its own.
TEST_F(UkladZbrojeniaEN, PowlokaKopulaPoradaSrodkaIKlawiszeNaOK) {
  PowlokaZZestawem();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  UkladWZestawie(4);
  Dialogi([](wyniki::TFormOtulenia_O&) {},
          [](wyniki::TFormDaneZelbO_EN& d) {
            EXPECT_EQ(d.Label24.Caption(), "oś y` - zbrojenie po południku (P)");
            d.SpeedButtonAnuluj.Click();
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();

  UkladWZestawie(1);
  wyniki::PlikPorad(w, folder_, {"Żelbet/Środek zbrojenia"});
  wyniki::KlawiszeIPorady klawisze(w);
  ASSERT_TRUE(klawisze.Skroty());
  Dialogi([](wyniki::TFormOtulenia_O&) {}, [&](wyniki::TFormDaneZelbO_EN& d) {
    d.SpeedButtonBieg.Click();
    EXPECT_EQ(klawisze.Porady, std::vector<std::string>{"Porada: Żelbet/Środek zbrojenia"});
    d.PressKey(&d.ButtonOK, 0, 0, 'h');
    d.PressKey(&d.ButtonOK, ui::VK_BACK, 0, '\b');
    EXPECT_EQ(klawisze.DoOkna, (std::vector<int>{'h', '\b'}));
    EXPECT_EQ(klawisze.Porady.size(), 1u);
    EXPECT_EQ(d.GetModalResult(), 0);
    d.SpeedButtonAnuluj.Click();
  });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
}

// "Lista" of the envelope opens the list of its rule for viewing: the EN
// factors of the load cases for "Automat wg EN", the multipliers and
// attributes (PN-B in a linear static task) for summation and for the choice
// among the permanent loads; the variant-component panel is hidden after each.
TEST_F(DaneZelbetuEN, PowlokaListaObwiedni) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  struct Lista {
    bool en, podglad;
    std::string podpis;
    bool operator==(const Lista&) const = default;
  };
  std::vector<Lista> listy;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&listy, dalej](ui::Form& f) {
    if (auto* l = dynamic_cast<wyniki::TFormListaAtryb*>(&f)) {
      listy.push_back({l->FormaEN, l->Podglad, l->Caption()});
      return l->ButtonOK.Click();
    }
    dalej(f);
  };
  Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
          [&](wyniki::TFormDaneZelbO_EN& d) {
            for (const char* obw : {"Automat wg EN", "Przez sumowanie", "Wybor ze stałych"}) {
              testy::WybierzPozycje(d.ComboBoxObw, obw);
              okno->PanelSklad.SetVisible(true);
              w.BiezacyWariant = 2;
              d.SpeedButtonLista.Click();
              EXPECT_FALSE(okno->PanelSklad.Visible()) << obw;
              if (std::string(obw) == "Automat wg EN") { EXPECT_EQ(w.BiezacyWariant, 0); }
            }
            d.SpeedButtonAnuluj.Click();
          });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(listy, (std::vector<Lista>{{true, true, "Lista mnożników i atrybutów wg PN-EN"},
                                       {false, true, "Mnożniki i atrybuty dla PN-B"},
                                       {false, true, "Mnożniki i atrybuty dla PN-B"}}));
}

// A shell worked as a wall (task header byte 195) starts its first EN set
// as a wall: the wall's cover dialog, then the wall's data dialog, whose OK
// writes the set; neither shell dialog opens.
TEST_F(DaneZelbetuEN, PowlokaTarczowaPierwszyZestawJakTarcza) {
  Powloka();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.TylkoTarcza = 1;
  std::vector<std::string> kolejnosc;
  otuleniaTarczy = [&kolejnosc](wyniki::TFormOtulenia_T& t) {
    kolejnosc.push_back("otulenia tarczy");
    t.ButtonOK.Click();
  };
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&kolejnosc, dalej](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbT_EN*>(&f)) {
      kolejnosc.push_back("dane tarczy");
      return d->ButtonOK.Click();
    }
    dalej(f);
  };
  Dialogi([](wyniki::TFormOtulenia_O&) { ADD_FAILURE() << "the shell's covers"; },
          [](wyniki::TFormDaneZelbO_EN&) { ADD_FAILURE() << "the shell's data"; });
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"otulenia tarczy", "dane tarczy"}));
  EXPECT_EQ(Zbo().size(), sizeof(TZbrojenieObszaru)) << "the set written";
}

// The wall's data dialog designs the concrete of the fragment shown: with
// a fragment of the materials C25/30 (1) and C35/45 (2) the last ticked, the
// second, gives the set its class; without a fragment the set's material,
// the first, stays.
TEST_F(DaneZelbetuEN, TarczaBetonFragmentuWgMaterialow) {
  BelkaSciana(4, 2, 0.2, 25, 4, 2);
  std::vector<TMaterial> mat(2);
  const char* const nazwy[2] = {"Beton C25/30", "Beton C35/45"};
  for (int k = 0; k < 2; ++k) {
    mat[k].Nazwa.Ustaw(nazwy[k]);
    mat[k].Rodzaj = TRodzajMaterialu::BetonEN;
    mat[k].Klasa = static_cast<std::uint8_t>(4 + 2 * k);
    mat[k].E = 31000;
  }
  ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  Licz();
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  Dialogi([](wyniki::TFormOtulenia_O&) { ADD_FAILURE(); }, [](wyniki::TFormDaneZelbO_EN&) { ADD_FAILURE(); });
  otuleniaTarczy = [](wyniki::TFormOtulenia_T& t) { t.ButtonOK.Click(); };
  std::vector<std::string> klasy;
  bool zapisz = true;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&klasy, &zapisz, dalej](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbT_EN*>(&f)) {
      klasy.push_back(d->ComboBoxBet.Text());
      return zapisz ? d->ButtonOK.Click() : d->SpeedButtonAnuluj.Click();
    }
    if (auto* m = dynamic_cast<wyniki::TFormFragMat*>(&f)) {
      for (int i = 0; i < m->CheckListBoxMater.Items().Count(); ++i)
        if (!m->CheckListBoxMater.Checked(i)) {
          m->CheckListBoxMater.SetItemIndex(i);
          m->CheckListBoxMater.UserToggle(i);
        }
      return m->ButtonOK.Click();
    }
    dalej(f);
  };
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  ASSERT_EQ(Zbo().size(), sizeof(TZbrojenieObszaru)) << "the first set";
  zapisz = false;
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  ASSERT_TRUE(okno->Fragmenty->FragMat.Visible()) << "two materials";
  okno->Fragmenty->FragMat.Click();
  P().Zelbet->Pozycja("WgPNEN_Bet")->Click();
  EXPECT_EQ(klasy, (std::vector<std::string>{klasy.empty() ? "" : klasy[0], "C25/30", "C35/45"}));
  EXPECT_EQ(w.ZelbetPlyt.MaterialBiezacy, 2);
}

}  // namespace
}  // namespace qd6::droga
