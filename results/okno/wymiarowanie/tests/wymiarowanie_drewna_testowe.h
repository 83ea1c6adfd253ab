#pragma once
// The timber member design tests of the window: a solid C24 section (or
// an I of nailed boards) with its description file, pinned posts solved by
// the real solver, the nodes on the picture and the design assumptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "results/design/drewno/drewno_dialogi.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {

class DrogaDrewna : public DrogaStali {
 protected:
  // Solid timber C24 of PN-EN 338 and one rectangular section b x h (cm),
  // with its description on the timber page of the section program.
  void Drewno(double b, double h) { Drewno(b, h, 0); }
  // With `ksztalt` 3: an I of three boards of C24 (flanges 20 x 4 cm, web
  // 6 x 20 cm) nailed by 6 mm nails at 50 mm, in place of the rectangle.
  void Drewno(double b, double h, int ksztalt) {
    TMaterial m{};
    m.Nazwa.Ustaw("Drewno C24");
    m.Norma.Ustaw("PN-EN 338");
    m.Rodzaj = TRodzajMaterialu::Drewno;
    m.E = 11000;
    m.Ni = 0.3f;
    ASSERT_EQ(P().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    ASSERT_EQ(P().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{Prostokat(b, h)}), StanPliku::Ok);
    auto r = OpisProstokata(b, h);
    if (ksztalt == 3) {
      r->KodyRodzaju[1] = 3;
      r->KodyRodzaju[2] = 1;
      for (int i = 0; i < 3; ++i) r->KodyRodzaju[3 + i] = 6;
      const char* teksty[8] = {"20 cm", "4 cm", "6 cm", "20 cm", "20 cm", "4 cm", "6", "6"};
      for (int i = 0; i < 8; ++i) r->TekstyWymiarow[i].Ustaw(teksty[i]);
      r->GruboscMaks = r->GruboscMin = 50;
    }
    ASSERT_EQ(PlikZadania(Plik("001"), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkieSurowe(r.get(), 1), StanPliku::Ok);
    std::vector<TTypPodpory> typy(1);
    typy[0].Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  }
  // One more rectangle b x h (cm) of the same timber as the task's next
  // section, with its description file.
  void DodajProstokat(double b, double h) {
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    prz.push_back(Prostokat(b, h));
    ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    char numer[4];
    std::snprintf(numer, sizeof numer, "%03zu", prz.size());
    ASSERT_EQ(PlikZadania(Plik(numer), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkieSurowe(OpisProstokata(b, h).get(), 1),
              StanPliku::Ok);
  }
  // The name of a rectangle: "10x20" for b = 10, h = 20 cm.
  static std::string NazwaProstokata(double b, double h) {
    return std::to_string(static_cast<int>(b)) + "x" + std::to_string(static_cast<int>(h));
  }
  // The solver's constants of the rectangle (cm², cm⁴).
  static TPrzekroj Prostokat(double b, double h) {
    TPrzekroj s{};
    s.Nazwa.Ustaw(NazwaProstokata(b, h));
    s.A = b * h;
    s.Ay = s.Az = 0.9 * b * h;
    s.Jx = 0.229 * h * b * b * b;
    s.Jy = h * b * b * b / 12;
    s.Jz = b * h * h * h / 12;
    return s;
  }
  // Its description record of the timber page of the section program.
  static std::unique_ptr<TRekordPrzekrojuPlik> OpisProstokata(double b, double h) {
    auto r = std::make_unique<TRekordPrzekrojuPlik>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    r->UstawRodzajPrzekroju(StronaPrzekroju::Drewniane);  // the timber page, a solid rectangle
    r->TekstyWymiarow[2].Ustaw(std::to_string(static_cast<int>(b)) + " cm");
    r->TekstyWymiarow[3].Ustaw(std::to_string(static_cast<int>(h)) + " cm");
    TParametryPrzekroju& p = r->Parametry;
    p.Opis.Ustaw(NazwaProstokata(b, h));
    p.A = b * h;
    p.Avx = p.Avy = 0.9 * b * h;
    p.Jx = b * h * h * h / 12;
    p.Jy = h * b * b * b / 12;
    p.Wcx = b * h * h / 6;
    p.Wcy = h * b * b / 6;
    return r;
  }

  // The post of 3 m under its weight in two cases (gravity 1 and 0.5, partial
  // factors 1), calculated.
  void SlupDwaPrzypadki() {
    Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {0})});
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.Grawitacja[2] = -1;
    s2.Grawitacja[2] = -0.5;
    for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
    Schematy({s1, s2});
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // A pinned post of 3 m under 20 kN of a permanent case, calculated.
  void Slup() {
    Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {0})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Atrybut = Staly;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -20})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // A post of 3 m in two bars of 1.5 m, pinned at the base and held
  // sideways at the top, under `sila` kN at mid-height and at the top of a
  // permanent case, calculated; its middle node `x` m off the line.
  void SlupDwaPrety(double sila, double x = 0) {
    Zapisz(4, {{0, 0, 0}, {x, 0, 1.5}, {0, 0, 3}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 2;
    s.Atrybut = Staly;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, static_cast<float>(-sila)}), Sila(3, {0, 0, static_cast<float>(-sila)})}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // "Wymiar". With the full menu the frame's supports also offer
  // "Projektowanie stopy", so the design menu pops up and the user takes
  // "Wymiarowanie prętów" from it.
  static void Wymiar(TFormWyniki& f) {
    int menu = 0;
    f.MenuWym.PopupMenuPrSt.OnPopup = [&menu](ui::Component*) { ++menu; };
    f.SpeedButtonWymiar.Click();
    f.MenuWym.PopupMenuPrSt.OnPopup = nullptr;
    if (menu > 0) f.MenuWym.PretyZbr.Click();
  }
  // Timber design entered by "Wymiar", its member command, bar n clicked
  // and the pick ended.
  static void WymiarujPret(TFormWyniki& f, std::int32_t n) {
    Wymiar(f);
    ASSERT_TRUE(Stan().Drewno.TrybDrewna);
    f.MenuWym.WymiarElemDr.Click();
    KliknijPret(f, n);
    f.SpeedButtonZakoncz.Click();
  }
  // Node n on the picture.
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]; }
  static ui::Color Kolor(int r, int g, int b) {
    return static_cast<ui::Color>(0x02000000u | static_cast<std::uint32_t>(ui::RGB(r, g, b)));
  }
  // The timber map of that post: the stretches of the lower and of the
  // upper bar (told by their height on the picture) in the colours given.
  static void KoloryPretowSlupa(TFormWyniki& f, ui::Color dolny, ui::Color gorny) {
    int nd = 0, ng = 0;
    for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Width != 5 || op->Points.size() != 2) continue;
      const int y = (op->Points[0].Y + op->Points[1].Y) / 2;
      if (y < std::max(Wezel(1).Y, Wezel(2).Y) && y > std::min(Wezel(1).Y, Wezel(2).Y)) {
        EXPECT_EQ(op->Pen.Color, dolny);
        ++nd;
      } else if (y < std::max(Wezel(2).Y, Wezel(3).Y) && y > std::min(Wezel(2).Y, Wezel(3).Y)) {
        EXPECT_EQ(op->Pen.Color, gorny);
        ++ng;
      }
    }
    EXPECT_GT(nd, 0);
    EXPECT_GT(ng, 0);
  }
  // The assumptions of the design: kmod 0,8 and the load factor 1, the
  // class list as it stands.
  void Zalozenia() {
    akcje["TFormListaKlas"] = [](ui::Form& f) { static_cast<TFormListaKlas&>(f).ButtonOK.Click(); };
    Akcja<TFormStaleDr>("TFormStaleDr", [](TFormStaleDr& d) {
      Wpisz(d.EditKmod, "0,8\r");
      Wpisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
    });
  }
};

}  // namespace qd6::wyniki::testy
