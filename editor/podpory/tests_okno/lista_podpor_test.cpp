// "Lista podpór" and "Lista typów" of the supports menu in the editor's own
// window: the rows of the picked supported nodes by direction and type
// number, and the task's types by number and name. The lines are worked by
// hand from the window's layout (a number flush right under "Nr", one blank
// before every further cell, each column as wide as its widest cell).
#include <memory>
#include <string>
#include <vector>

#include "editor/okno/okno_dane.h"
#include "editor/podpory/okno/okno_podpor.h"
#include "editor/podpory/podpory.h"
#include "editor/podpory/tests_okno/okno_podpor_test.h"
#include "ui/aplikacja.h"

namespace qd6::edytor::test {
namespace {

class ListaPodpor : public OknoPodpor {
 protected:
  // The portal frame (nodes 1 (0, 0), 2 (0, 3), 3 (6, 3), 4 (6, 0)): the
  // left foot of type 1 fixed in X, Z and Yy, the right foot of type 2 with
  // type 3 as its second, held in Z only; nodes 2 and 3 carry none.
  std::unique_ptr<TFormDane> Otworz(bool numeracjaWlasna) {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania& pl = E().Pliki();
    std::vector<TTypPodpory> typy(3);
    const char* nazwy[3] = {"Utwierdzenie", "Przegub", "Ściana dolna"};
    for (int k = 0; k < 3; ++k) {
      typy[k].Rodzaj = kPodporaSztywna;
      typy[k].Nazwa.Ustaw(nazwy[k]);
    }
    EXPECT_EQ(pl.TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    std::vector<TPodpora> p(2);
    p[0].Wezel = 1, p[0].Typ = 1;
    p[0].Stopnie[0] = p[0].Stopnie[2] = p[0].Stopnie[4] = 1;
    p[1].Wezel = 4, p[1].Typ = 2, p[1].Typ2 = 3;
    p[1].Stopnie[2] = 1;
    EXPECT_EQ(pl.POD.ZapiszWszystkie(p), StanPliku::Ok);
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.LiczbaPodpor = 2;
    h.ListaNumer = numeracjaWlasna ? 1 : 0;
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    f->SpeedButtonMenu.SetDown(true);
    return f;
  }
  struct Lista {
    int okna = 0;
    std::string tytul;
    std::vector<std::string> linie;
  };
  // Runs `polecenie` and keeps what the list window showed.
  static Lista Pokaz(const std::function<void()>& polecenie) {
    Lista l;
    ui::App().ModalHandler = [&](ui::Form& d) {
      if (d.Name() != "TFormListy") return;
      ++l.okna;
      l.tytul = d.Caption();
      auto& lb = dynamic_cast<ui::ListBox&>(*d.FindComponent("ListBox1"));
      for (int i = 0; i < lb.Items().Count(); ++i) l.linie.push_back(lb.Items()[i]);
      d.SetModalResult(ui::mrOk);
    };
    polecenie();
    ui::App().ModalHandler = nullptr;
    return l;
  }
};

// The whole frame picked by a window: only the two feet are listed, with
// the columns X, Z and Yy that they hold; node 4 shows its two types in Z
// and nothing where it is free. The rows are numbered by position, or by
// node with the task's own numbering on.
TEST_F(ListaPodpor, PickedSupportsByDirectionAndType) {
  struct Przypadek {
    bool numeracjaWlasna;
    const char* drugi;
  };
  for (const Przypadek& c : {Przypadek{false, " 2       2/3    "}, Przypadek{true, " 4       2/3    "}}) {
    SCOPED_TRACE(c.numeracjaWlasna ? "node numbers" : "positions");
    auto f = Otworz(c.numeracjaWlasna);
    auto& menu = f->Podpory->PopupMenuPodpory;
    menu.OnPopup(&menu);
    ASSERT_TRUE(f->Podpory->PokazListaPodp.Visible());
    const Lista l = Pokaz([&] {
      f->Podpory->PokazListaPodp.Click();
      EXPECT_TRUE(f->PokazIkonyPodpor.Checked());
      f->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
      f->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 1900, 1400);
    });
    EXPECT_EQ(l.okna, 1);
    EXPECT_EQ(l.tytul, "Warunki podporowe");
    EXPECT_EQ(l.linie, (std::vector<std::string>{"Nr  X    Z   Yy ", " 1    1    1   1", c.drugi}));
    // One pick ends the command.
    EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  }
}

// "Lista typów" (full menu only) lists the three types at once, the names
// after two blanks in a column one wider than the longest name.
TEST_F(ListaPodpor, TypesByNumberAndName) {
  auto f = Otworz(false);
  auto& menu = f->Podpory->PopupMenuPodpory;
  f->SpeedButtonMenu.SetDown(false);
  menu.OnPopup(&menu);
  EXPECT_FALSE(f->Podpory->PokazListaTypPdp.Visible());
  f->SpeedButtonMenu.SetDown(true);
  menu.OnPopup(&menu);
  ASSERT_TRUE(f->Podpory->PokazListaTypPdp.Visible());
  const Lista l = Pokaz([&] { f->Podpory->PokazListaTypPdp.Click(); });
  EXPECT_EQ(l.okna, 1);
  EXPECT_EQ(l.tytul, "Lista typów podpór");
  EXPECT_EQ(l.linie, (std::vector<std::string>{"Nr Opis         ", " 1  Utwierdzenie", " 2  Przegub     ",
                                                " 3  Ściana dolna"}));
}

}  // namespace
}  // namespace qd6::edytor::test
