// The punching check's warnings on the picture of the results window: the
// designed plate of the road tests (the real Kalder6's results), the test
// load picked at the centre node and the plate's thickness typed into the
// punching dialog.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "common/rekordy_modelu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/okno/przebicie/wklady_jordahl.h"
#include "common/plik_tekstowy.h"
#include "common/rejestr.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "ui/klawisze.h"
#include "ui/canvas_recording.h"
#include "results/rysunki/rysunek.h"
#include "results/listy/odczyty.h"

namespace qd6::droga {
namespace {

class PrzebicieNaRysunku : public PlytaZelbetowaWOknie {
 protected:
  // The punching check open at the centre node (`wezel`), its dialog
  // shown.
  TFormWyniki& OtwartePrzebicie(int& wezel) {
    TFormWyniki& f = PrzebicieWSrodku(wezel);
    if (HasFatalFailure()) return f;
    EXPECT_TRUE(f.Przebicia && f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
        << (komunikaty.empty() ? "" : komunikaty.front());
    return f;
  }
};

// A shell designed by PN-EN whose elements are squeezed in their plane
// (σx = −3000 kPa, σy = −1000 kPa in every element, written over the real
// solver's membrane results): the EN punching check at the centre takes
// σcp = (3 + 1)/2 = 2,0 MPa, compression positive (6.47), and vRd,c grows
// by k1·σcp = 0,1·2,0 = 0,2 MPa over the check with σcp = 0.
TEST_F(PrzebicieNaRysunku, ShellInPlaneCompressionEntersTheEnCheck) {
  ASSERT_NO_FATAL_FAILURE(PowlokaPodparta());
  TylkoCiezar("Ciężar własny");
  ASSERT_NO_FATAL_FAILURE(Licz());
  const PlikZadania swpPlik((folder_ / "Test.SWP").string(), sizeof(TWynikPlaskiego));
  std::vector<TWynikPlaskiego> swp;
  ASSERT_EQ(swpPlik.CzytajWszystkie(swp), StanPliku::Ok);
  for (TWynikPlaskiego& r : swp) r.Naprezenia[0] = -3000, r.Naprezenia[1] = -1000;
  ASSERT_EQ(swpPlik.ZapiszWszystkie(swp), StanPliku::Ok);
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.KodBetonu = 1;
  wyniki::UstawMaterialZelbetu(w, 1);
  TZbrojenieObszaru z{};
  z.Wariant = 1;
  z.Fck = 30, z.AlfaCC = 1, z.Kt = 1, z.Sytuacja = 1;
  for (int k = 0; k < 4; ++k) z.Otulina[k] = 25, z.Srednica[k] = 8;
  ASSERT_EQ(wyniki::PlikZestawow(w).ZapiszWszystkie(std::vector<TZbrojenieObszaru>{z}), StanPliku::Ok);
  std::vector<TZbrojeniePowloki> zb3(static_cast<std::size_t>(w.LiczbaPlaskich()));
  for (TZbrojeniePowloki& r : zb3) {
    r.Miejsce = 1;
    for (int k = 0; k < 4; ++k) r.Pola[k] = r.Rysy[k] = 1352.3f, r.Srednice[k] = 8, r.Otuliny[k] = 25;
    r.Grubosc = 0.2f;
  }
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).ZapiszWszystkie(zb3), StanPliku::Ok);
  wyniki::WymiarujZelbet(w);
  komunikaty.clear();
  f.SpeedButtonMenu.Click();
  f.SpeedButtonWymiar.Click();
  ASSERT_TRUE(f.SpeedButtonSlup.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  f.SpeedButtonSlup.Click();
  ASSERT_TRUE(f.Przebicia);
  if (!f.Przebicia->SilaTest.Checked()) f.Przebicia->SilaTest.Click();
  const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, e.X, e.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, e.X, e.Y);
  ASSERT_TRUE(f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
      << (komunikaty.empty() ? "" : komunikaty.front());
  const zelbet::Przebicie& p = f.Przebicia->Stan;
  ASSERT_TRUE(p.EN);
  EXPECT_NEAR(p.Dane.SigmaCp, 2.0, 1e-9);
  // The test force typed into the dialog.
  wyniki::TFormPrzebicie& d = *f.Przebicia->Formularz;
  d.EditSilaPZ.SetText("200");
  d.PressKey(&d.EditSilaPZ, ui::VK_RETURN, 0, 13);
  ASSERT_TRUE(p.WynikEN.Policzone) << p.WynikEN.BledneDane;
  EXPECT_NEAR(p.WynikEN.SigmaCp, 2.0, 1e-9);
  const zelbet::WynikPrzebiciaEN& r = p.WynikEN;
  EXPECT_NEAR(r.vRdc, std::max(r.CRdc * r.k * std::cbrt(100 * r.RhoL * 30), r.vmin) + 0.2, 1e-9);
}

// "Przebicie" keeps the view it was pressed in: the RC design closed, a
// fragment chosen by a window and the view turned to the XZ plane, "[C]
// Cały model" of the Fragment menu shows the model again in the view
// "Pionowa Z" gave before the press.
TEST_F(PrzebicieNaRysunku, WholeModelPutsBackTheViewPunchingWasPressedIn) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  auto widok = [&w] {
    const auto& m = w.NaglowekZadania.MacierzWidoku;
    return std::vector<double>(std::begin(m), std::end(m));
  };
  f.MenuWidoku->PionowaZ.Click();
  const std::vector<double> pionowa = widok();
  f.SpeedButtonMenu.Click();
  f.SpeedButtonWymiar.Click();
  ASSERT_TRUE(f.SpeedButtonSlup.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  f.SpeedButtonSlup.Click();
  ASSERT_TRUE(f.SpeedButtonWroc.Visible());
  f.SpeedButtonWroc.Click();
  // A fragment, the first element kept, and the view turned to XZ.
  f.SpeedButtonFragment.Click();
  ASSERT_TRUE(f.Fragmenty->FragOkno.Visible());
  f.Fragmenty->FragOkno.Click();
  OknoWezlow(1, kN + 3);
  f.Fragmenty->ZostawFrag.Click();
  ASSERT_NE(wyniki::Stan().Rysunek.StanFragmentu, 0);
  f.MenuWidoku->RzutNaXZ.Click();
  ASSERT_NE(widok(), pionowa);
  f.SpeedButtonFragment.Click();
  ASSERT_TRUE(f.Fragmenty->CalyModelFrag.Visible());
  f.Fragmenty->CalyModelFrag.Click();
  EXPECT_EQ(widok(), pionowa);
}

// A thickness of 0,02 m leaves no effective depth under the covers and bars
// (d = h − (cX + cY + φX/2 + φY/2)/2000 < 0): the contour has no area, so
// "Zerowe pole konturu kontrolnego" is written in red on the picture, no
// message box opens and the verdict shown before stays.
TEST_F(PrzebicieNaRysunku, ZeroAreaOfTheContourIsWrittenOnThePicture) {
  int wezel = 0;
  TFormWyniki& f = PrzebicieWSrodku(wezel);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(f.Przebicia);
  ASSERT_TRUE(f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
      << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *f.Przebicia->Formularz;
  const std::string werdykt = d.LabelWynik1.Caption();
  ASSERT_FALSE(werdykt.empty());
  komunikaty.clear();
  Rysunek().Clear();
  d.ComboBoxGr.SetText("0,02");
  d.PressKey(&d.ComboBoxGr, ui::VK_RETURN, 0, 13);
  const zelbet::DanePrzebicia& dane = f.Przebicia->Stan.Dane;
  EXPECT_DOUBLE_EQ(dane.h, 0.02);
  ASSERT_LT(dane.d, 0);
  const ui::DrawOp* napis = Rysunek().FindText("Zerowe pole konturu kontrolnego");
  ASSERT_NE(napis, nullptr) << Rysunek().Listing().substr(0, 2000);
  EXPECT_EQ(napis->Font.Color, ui::clRed);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(d.LabelWynik1.Caption(), werdykt);
}

// The test load at the centre node of the designed plate: the column's
// section (hatched green) and the control perimeter (thick, the highlight
// colour) drawn over the plate. Every point of the perimeter stands d/2
// off the column's face (its Chebyshev distance from the section's
// rectangle, the corners included; the centroid's cross inside is left
// aside), at the picture's scale measured
// between two nodes 0,5 m apart: within a pixel of rounding.
TEST_F(PrzebicieNaRysunku, ControlPerimeterStandsHalfTheDepthOffTheColumnFace) {
  int wezel = 0;
  TFormWyniki& f = PrzebicieWSrodku(wezel);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(f.Przebicia);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
      << (komunikaty.empty() ? "" : komunikaty.front());
  const zelbet::DanePrzebicia& dane = f.Przebicia->Stan.Dane;
  ASSERT_GT(dane.d, 0);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  // Pixels per metre: nodes (6, 6) and (7, 6) of the mesh lie 0,5 m apart.
  const ui::TPoint a = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1)),
                   b = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel + 1) - 1));
  const double s = std::hypot(b.X - a.X, b.Y - a.Y) / 0.5;
  ASSERT_GT(s, 20);
  const ui::DrawOp* slup = nullptr;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
    if (op->Brush.Style == ui::bsFDiagonal && op->Brush.Color == wyniki::Kolor(w, wyniki::KolorZielony)) slup = op;
  ASSERT_NE(slup, nullptr) << Rysunek().Listing().substr(0, 3000);
  int x0 = 1 << 30, x1 = -(1 << 30), y0 = 1 << 30, y1 = -(1 << 30);
  for (const ui::TPoint& q : slup->Points) x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
  EXPECT_NEAR(x1 - x0, dane.Bx * s, 1.5) << "the column drawn to scale";
  int punkty = 0;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo)) {
    if (op->Pen.Width != 2 || op->Pen.Color != wyniki::Kolor(w, wyniki::KolorCzerwony)) continue;
    for (const ui::TPoint& q : op->Points) {
      const int dx = std::max(x0 - q.X, q.X - x1), dy = std::max(y0 - q.Y, q.Y - y1);
      // The centroid's cross, drawn with the same pen, lies inside.
      if (dx < 0 && dy < 0) continue;
      EXPECT_NEAR(std::max(dx, dy), dane.d / 2 * s, 1.5) << q.X << "," << q.Y;
      ++punkty;
    }
  }
  EXPECT_GE(punkty, 2 * 36) << "the 36 segments of the perimeter";
}


// The place picked is labelled over the model with its plan coordinates,
// "X=3m" and "Y=3m" (the centre node of the 6 m square, the variable
// decimals of the task), in one aqua box joined to the place's screen
// point.
TEST_F(PrzebicieNaRysunku, ChosenPlaceIsLabelledWithItsCoordinates) {
  int wezel = 0;
  TFormWyniki& f = OtwartePrzebicie(wezel);
  ASSERT_FALSE(HasFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const ui::DrawOp* x = Rysunek().FindText("X=3m");
  const ui::DrawOp* y = Rysunek().FindText("Y=3m");
  ASSERT_NE(x, nullptr) << [this] { std::string t; for (const std::string& s : Rysunek().Texts()) t += s + "|"; return t; }();
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(x->Points[0].X, y->Points[0].X);
  EXPECT_GT(y->Points[0].Y, x->Points[0].Y);
  // The box round both lines, aqua, near the place.
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  bool pudelko = false;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Rectangle))
    if (op->Brush.Color == ui::clAqua && op->Rect.Left <= x->Points[0].X && op->Rect.Top <= x->Points[0].Y &&
        op->Rect.Bottom >= y->Points[0].Y && std::abs(op->Rect.Left - e.X) < 150 && std::abs(op->Rect.Top - e.Y) < 150)
      pudelko = true;
  EXPECT_TRUE(pudelko);
}


// "Wkłady Jordahl" in the stirrup class of the test load at the centre
// node (the load raised until the verdict asks for stirrups): with no .jmp
// in the task's folder the button asks for the column's description, the
// designer and the project number, then for the file (any extension typed
// becomes .JMP), writes it and starts the program of the setting in the
// task's folder. The file read back holds the place as typed: the plate
// thickness and the column's sides in cm, the test force as the punching
// load with no eccentricity (no moments), a plate that is not a column's
// (a test load). Now that a .jmp lies in the folder the button offers its
// menu; "Obliczenia" with the program gone says so and starts nothing.
TEST_F(PrzebicieNaRysunku, JordahlFileHoldsThePlaceAndTheProgramStartsFromItsSetting) {
  int wezel = 0;
  TFormWyniki& f = PrzebicieWSrodku(wezel);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz && f.Przebicia->Formularz->Visible())
      << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *f.Przebicia->Formularz;
  const zelbet::DanePrzebicia& dane = f.Przebicia->Stan.Dane;
  ASSERT_NO_FATAL_FAILURE(SilaTestowaDoStrzemion(d));
  ASSERT_TRUE(d.ButtonJordahl.Visible());
  const double sila = std::abs(dane.Sily[0].Rz);

  // The program: a file of the test folder named by the setting.
  const std::filesystem::path program = folder_ / "jda" / "Jda2.exe";
  std::filesystem::create_directories(program.parent_path());
  { std::ofstream(program) << "#!/bin/sh\n"; }
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\JORDAHL", "Program", program.string()));
  std::vector<platform::ProcessStart> starty;
  platform::Shell::setHook([&](const platform::ProcessStart& s, std::string&) {
    starty.push_back(s);
    return true;
  });
  const std::filesystem::path plik = folder_ / "slup.txt";
  ui::App().DialogHandler = [&](ui::CommonDialog& c) {
    auto* z = dynamic_cast<ui::SaveDialog*>(&c);
    if (!z) return false;
    EXPECT_EQ(z->Title, "Pliki z opisem danych o słupach");
    z->FileName = plik.string();
    return true;
  };
  std::string projektant;
  // The fixture's handler still answers the messages.
  const auto komunikatyOkna = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& o) {
    auto* opis = dynamic_cast<wyniki::TFormOpisSlupa*>(&o);
    if (!opis) {
      if (komunikatyOkna) komunikatyOkna(o);
      return;
    }
    projektant = opis->EditMen.Text();
    opis->EditOpis.SetText("Słup S1");
    opis->EditMen.SetText("Jan Nowak");
    opis->EditNrPr.SetText("12/2026");
    opis->ButtonOK.Click();
  };
  d.ButtonJordahl.Click();
  platform::Shell::setHook(nullptr);
  EXPECT_EQ(projektant, "");
  ASSERT_EQ(starty.size(), 1u);
  EXPECT_EQ(starty[0].resolvedPath, program.string());
  EXPECT_TRUE(starty[0].arguments.empty());
  EXPECT_EQ(std::filesystem::weakly_canonical(starty[0].workingFolder), std::filesystem::weakly_canonical(folder_));

  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "slup.JMP").string(), linie));
  EXPECT_FALSE(std::filesystem::exists(plik));
  auto wartosc = [&](const std::string& sekcja, const std::string& klucz) {
    bool w = false;
    for (const std::string& l : linie) {
      if (!l.empty() && l[0] == '[') w = l == "[" + sekcja + "]";
      else if (w && l.rfind(klucz + "=", 0) == 0) return l.substr(klucz.size() + 1);
    }
    return std::string("?");
  };
  auto liczba = [&](const std::string& sekcja, const std::string& klucz) {
    std::string t = wartosc(sekcja, klucz);
    std::replace(t.begin(), t.end(), ',', '.');
    return std::atof(t.c_str());
  };
  EXPECT_EQ(wartosc("Projektdaten", "Bearbeiter"), "Jan Nowak");
  EXPECT_EQ(wartosc("Projektdaten", "ProjektNr"), "12/2026");
  EXPECT_EQ(wartosc("Projektdaten", "Position"), "Słup S1");
  EXPECT_EQ(wartosc("Betonplatte", "Plattentyp"), "0");
  EXPECT_NEAR(liczba("Betonplatte", "Dicke"), dane.h * 100, 1e-9);
  EXPECT_EQ(wartosc("Stuetze", "TypStuetze"), "0");
  EXPECT_NEAR(liczba("Stuetze", "Breite"), dane.Bx * 100, 1e-9);
  EXPECT_NEAR(liczba("Stuetze", "Dicke"), dane.By * 100, 1e-9);
  EXPECT_NEAR(liczba("Belastung", "Durchstanzlast"), sila, sila * 5e-4);
  EXPECT_EQ(wartosc("Belastung", "Ausmitte"), "0");

  // A .jmp in the folder: the menu; "Obliczenia" without the program.
  std::filesystem::remove(program);
  komunikaty.clear();
  d.ButtonJordahl.Click();
  d.ObliczeniaJor.Click();
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Nie ma programu obliczania wkładów");
  ui::App().DialogHandler = nullptr;
  ui::App().ModalHandler = komunikatyOkna;
}

// A picture of the open punching check on paper carries the footer's task
// line "Zadanie: ..." only with the check's read-out on the picture or when
// it goes to the clipboard; a picture file alone has none.
TEST_F(PrzebicieNaRysunku, PrintedFooterOnlyWithTheReadOutOrForTheClipboard) {
  int wezel = 0;
  OtwartePrzebicie(wezel);
  ASSERT_FALSE(HasFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Okno.TrybPrzebicia && w.Okno.TrybPrzebicia());
  wyniki::UsunOdczytyRodzaju(w, wyniki::kOdczytPrzebicia);
  auto stopka = [&w] {
    w.Rysunek.Cel = wyniki::CelRysunku::Eksport;
    ui::RecordingCanvas c(w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    wyniki::RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    const std::vector<ui::DrawOp>& ops = c.Ops();
    return std::any_of(ops.begin(), ops.end(), [](const ui::DrawOp& op) {
      return op.Kind == ui::DrawKind::TextOut && op.Text.find("Zadanie: ") != std::string::npos;
    });
  };
  struct Przypadek {
    const char* nazwa;
    bool odczyt, plik, schowek, oczekiwana;
  };
  for (const Przypadek& p : {Przypadek{"to the printer", false, false, false, false},
                             Przypadek{"to a picture file", false, true, false, false},
                             Przypadek{"to the clipboard", false, true, true, true},
                             Przypadek{"with the read-out, to a file", true, true, false, true}}) {
    wyniki::UsunOdczytyRodzaju(w, wyniki::kOdczytPrzebicia);
    if (p.odczyt) {
      wyniki::TMiejsceOdczytu m{};
      m.Rodzaj = wyniki::kOdczytPrzebicia;
      m.Wezel = 1;
      w.Rysunek.MiejscaOdczytu.push_back(m);
    }
    w.Rysunek.Podpis.DoPlikuLubSchowka = p.plik;
    w.Rysunek.Podpis.DoSchowka = p.schowek;
    EXPECT_EQ(stopka(), p.oczekiwana) << p.nazwa;
  }
  wyniki::UsunOdczytyRodzaju(w, wyniki::kOdczytPrzebicia);
  w.Rysunek.Podpis = {};
}

}  // namespace
}  // namespace qd6::droga
