// The lists of picked places on the portal frame of the suite (6 m span,
// 3 m high, both feet fixed, one 30x40 concrete section, self-weight only)
// solved by the real editor and solver, opened through the results
// window's menus, picked with the mouse on the picture, saved as text and
// read back. Characteristic values, q = 25 kN/m3 · 0.12 m2 = 3 kN/m on every
// bar, EA = 3.6e6 kN. By hand
// (slope-deflection, no sway, the same EI everywhere):
//   beam corner moment 2.4 q = 7.2 kNm, midspan 2.1 q = 6.3 kNm of the
//   other sign, end shear qL/2 = 9 kN, thrust (beam axial force)
//   (M_A + M_B)/h = 1.2 q = 3.6 kN;
//   feet: vertical 18 kN each (half of 36 kN), horizontal 3.6 kN,
//   fixing moment 1.2 q = 3.6 kNm;
//   corner node: the column's shortening ∫N dz / EA = 40.5 / 3.6e6 m =
//   0.01125 mm down, rotation 1.8 q / EI.
// A plane frame bends about the section's z axis, Iz = 40·30³/12 = 90,000 cm4:
// EI = 3e7 kN/m2 · 9e-4 m4 = 27,000 kNm2, the rotation 2.0e-4 rad = 0.011459°.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_tekstowy.h"
#include "common/rejestr.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/dialogi/opis_obciazenia.h"
#include "results/listy/okno_listy.h"
#include "komunikaty/okno_podpisu.h"
#include "komunikaty/okno_strony_wydruku.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/listy_testowe.h"
#include "ui/clipboard.h"
#include "ui/printer.h"

namespace qd6::wyniki::test {
namespace {

TEST_F(Listy, DisplacementListOfTheFrameSavedAsTextHoldsTheHandWorkedCornerValues) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonUgiecia);
  f->MenuUgiec->ListaUgNew.Click();
  ZapisujListe("ugiecia");
  WybierzWszystko(*f);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("ugiecia.TXT");
  ASSERT_GE(l.linie.size(), 11u);
  EXPECT_EQ(l.linie[0], "Varnel6 Pręty  wersja 6.24");
  EXPECT_EQ(l.linie[1], std::string(70, '-'));
  EXPECT_EQ(l.linie[2].rfind("Data: ", 0), 0u) << l.linie[2];
  EXPECT_NE(l.linie[2].find("; Zadanie: Rama; Typ: Rama płaska"), std::string::npos) << l.linie[2];
  EXPECT_EQ(l.linie[4], "Opis: Rama portalowa");
  EXPECT_EQ(l.podpis, "Lista przemieszczeń (char.); wariant: 1 (charakterystyczne)");
  // A plane frame in XZ: X, Z and the turn about Y.
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "X[mm]", "Z[mm]", "Yy[°]"}));
  ASSERT_EQ(l.wiersze.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(l.wiersze[i][0], std::to_string(i + 1));
  // The feet are fixed; the corners sink by the columns' shortening and
  // turn the opposite ways.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Liczba(l.wiersze[0][k]), 0.0);
    EXPECT_EQ(Liczba(l.wiersze[3][k]), 0.0);
  }
  for (int n : {1, 2}) {
    EXPECT_LT(std::fabs(Liczba(l.wiersze[n][1])), 0.01);
    EXPECT_NEAR(Liczba(l.wiersze[n][2]), -0.01125, 0.0002);
    EXPECT_NEAR(std::fabs(Liczba(l.wiersze[n][3])), 0.011459, 0.00015);
  }
  EXPECT_LT(Liczba(l.wiersze[1][3]) * Liczba(l.wiersze[2][3]), 0);
  // The screen shows the same lines as the file.
  EXPECT_EQ(naEkranie, std::vector<std::string>(l.linie.begin() + 7, l.linie.end()));
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The frame's sections file gone after its solution: its bars have no
// stiffness behind the deflections, and "Ugięcia" says so instead of
// offering the layer's menu; the window still answers.
TEST_F(Listy, DeflectionsOfBarsWithoutSectionsAreRefused) {
  Rozwiazana();
  ASSERT_TRUE(std::filesystem::remove(folder_ / "Rama.PRZ"));
  auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
  f->SetVisible(true);
  int menu = 0;
  f->MenuUgiec->PopupMenuUgiecia.OnPopup = [&menu](ui::Component*) { ++menu; };
  f->SpeedButtonUgiecia.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Tekst, "W modelu nie ma sztywności");
  EXPECT_EQ(wiadomosci[0].Linia2, "Brak materiału i przekroju");
  EXPECT_EQ(menu, 0);
  EXPECT_TRUE(f->SpeedButtonReakcje.Enabled());
}

// With English chosen for the task's prints the saved list carries its
// fixed words as the description files give them: the version word, the
// header's labels and the model type, "Opis", the caption before its
// bracketed tail and the variant's words; a word the files do not hold
// ("Czas") stays Polish, and the screen keeps its Polish lines.
TEST_F(Listy, SavedListCarriesItsFixedWordsInTheLanguageOfThePrints) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonUgiecia);
  const std::vector<std::pair<std::string, std::string>> slowa{
      {"wersja", "version"},     {"Data", "Date"},           {"Zadanie", "Task"},
      {"Typ", "Type"},           {"Rama płaska", "Plane frame"}, {"Opis", "Description"},
      {"Lista przemieszczeń", "Displacement list"}, {"wariant", "variant"},
      {"charakterystyczne)", "characteristic)"}};
  std::vector<std::string> pol, ang;
  for (const auto& [p, a] : slowa) pol.push_back(p), ang.push_back(a);
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "OPISY.POL").string(), pol));
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "OPISY.ANG").string(), ang));
  Stan().Sufler.FolderProgramu = folder_.string();
  Stan().NaglowekZadania.JezykOpisow = 1;
  std::string tytulNaEkranie;
  obslugaOkna = [this, &tytulNaEkranie](ui::Form& form) {
    if (auto* l = dynamic_cast<TFormListy*>(&form)) tytulNaEkranie = l->Caption();
    ZapiszListe(form, "angielska");
  };
  f->MenuUgiec->ListaUgNew.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("angielska.TXT");
  EXPECT_EQ(l.linie[0], "Varnel6 Pręty  version 6.24");
  EXPECT_EQ(l.linie[2].rfind("Date: ", 0), 0u) << l.linie[2];
  EXPECT_NE(l.linie[2].find("; Czas: "), std::string::npos) << l.linie[2];
  EXPECT_NE(l.linie[2].find("; Task: Rama; Type: Plane frame"), std::string::npos) << l.linie[2];
  EXPECT_EQ(l.linie[4], "Description: Rama portalowa");
  EXPECT_EQ(l.podpis, "Displacement list (char.); variant: 1 (characteristic)");
  EXPECT_EQ(tytulNaEkranie.rfind("Lista przemieszczeń", 0), 0u) << tytulNaEkranie;
  EXPECT_EQ(naEkranie, std::vector<std::string>(l.linie.begin() + 7, l.linie.end()));
}

// While a displacement or reaction list's pick runs, the picture marks the
// listed nodes of the portal frame: a blue filled square from (x − 1, y − 1)
// to (x + 2, y + 2) of each node's screen point and its task number framed
// by blanks (" 4 ": 3 characters of 6 pixels, 13 high on the recording
// canvas) centred above it at (x − 9, y − 13 − 2). A window over the whole
// picture picks all four nodes. The displacement layer shows the deformed
// model, so its marks sit on the deformed points; the reaction list turns
// to the undeformed model.
TEST_F(Listy, PickedNodesOfADisplacementOrReactionListAreMarked) {
  struct Przypadek {
    bool reakcje;
  };
  for (const Przypadek& p : {Przypadek{false}, Przypadek{true}}) {
    SCOPED_TRACE(p.reakcje ? "reakcje" : "ugięcia");
    auto f = Otworz();
    Warstwa(*f, p.reakcje ? f->SpeedButtonReakcje : f->SpeedButtonUgiecia);
    (p.reakcje ? f->ListaReakcji : f->MenuUgiec->ListaUgNew).Click();
    obslugaOkna = [](ui::Form& form) {
      if (auto* l = dynamic_cast<TFormListy*>(&form)) l->ButtonOK.Click();
    };
    WybierzWszystko(*f);
    auto& rys = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
    rys.Clear();
    f->PaintBoxSzkicPaint();
    std::vector<std::string> znaki, oczekiwane;
    for (const ui::DrawOp* op : rys.OfKind(ui::DrawKind::Rectangle))
      if (op->Brush.Color == ui::clBlue && op->Brush.Style == ui::bsSolid)
        znaki.push_back(std::to_string(op->Rect.Left) + "," + std::to_string(op->Rect.Top) + "," +
                        std::to_string(op->Rect.Right) + "," + std::to_string(op->Rect.Bottom));
    const auto& punkty = p.reakcje ? Stan().Rysunek.PunktyEkranu : Stan().Rysunek.PunktyEkranuUgiete;
    for (std::int32_t n : {1, 2, 3, 4}) {
      const ui::TPoint q = punkty.at(static_cast<std::size_t>(n - 1));
      oczekiwane.push_back(std::to_string(q.X - 1) + "," + std::to_string(q.Y - 1) + "," + std::to_string(q.X + 2) +
                           "," + std::to_string(q.Y + 2));
      const ui::DrawOp* t = rys.FindText(" " + std::to_string(n) + " ");
      ASSERT_NE(t, nullptr) << n;
      EXPECT_EQ(t->Points.at(0).X, q.X - 9) << n;
      EXPECT_EQ(t->Points.at(0).Y, q.Y - 15) << n;
    }
    EXPECT_EQ(znaki, oczekiwane);
    // Once the pick ends no mark is left.
    f->SpeedButtonZakoncz.Click();
    rys.Clear();
    f->PaintBoxSzkicPaint();
    EXPECT_EQ(rys.FindText(" 4 "), nullptr);
  }
}

// A bar force list picked by a window marks the picked bars of the portal
// frame, while its list is open, by their task numbers framed by blanks
// (" 2 ": 3 characters of 6 pixels, 13 high on the recording canvas)
// centred on each bar's middle, the midpoint of its end nodes' screen
// points: at (xm − 9, ym − 6). The bars are 1: nodes 1-2, 2: 2-3, 3: 3-4.
// The list closed with OK ends the pick and the marks go.
TEST_F(Listy, PickedBarsOfABarForceListAreMarkedByTheirNumbers) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonSily);
  f->Prety->ListaSW.Click();
  if (!f->OknoWybor.Checked()) f->OknoWybor.Click();
  auto& rys = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  std::vector<ui::TPoint> napisy;
  obslugaOkna = [&](ui::Form& form) {
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    rys.Clear();
    f->PaintBoxSzkicPaint();
    for (int n : {1, 2, 3}) {
      const ui::DrawOp* t = rys.FindText(" " + std::to_string(n) + " ");
      napisy.push_back(t ? t->Points.at(0) : ui::TPoint{-1, -1});
    }
    l->ButtonOK.Click();
  };
  WybierzWszystko(*f);
  ASSERT_EQ(napisy.size(), 3u);
  const auto& p = Stan().Rysunek.PunktyEkranu;
  const std::array<std::array<int, 2>, 3> konce{{{1, 2}, {2, 3}, {3, 4}}};
  for (std::size_t j = 0; j < 3; ++j) {
    const ui::TPoint a = p.at(konce[j][0] - 1), b = p.at(konce[j][1] - 1);
    EXPECT_NEAR(napisy[j].X, (a.X + b.X) / 2.0 - 9, 1) << j + 1;
    EXPECT_NEAR(napisy[j].Y, (a.Y + b.Y) / 2.0 - 6, 1) << j + 1;
  }
  rys.Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_EQ(rys.FindText(" 2 "), nullptr);
}

TEST_F(Listy, ReactionListSumsEqualTheSelfWeight) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  f->ListaReakcji.Click();
  ZapisujListe("reakcje");
  WybierzWszystko(*f);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("reakcje.TXT");
  EXPECT_EQ(l.podpis, "Lista reakcji (char.); wariant: 1 (charakterystyczne)");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "X[kN]", "Z[kN]", "Yy[kNm]"}));
  // Two supports, a line of dashes, the sums.
  ASSERT_EQ(l.wiersze.size(), 4u);
  EXPECT_EQ(l.wiersze[0][0], "1");
  EXPECT_EQ(l.wiersze[1][0], "4");
  for (int i : {0, 1}) {
    EXPECT_NEAR(std::fabs(Liczba(l.wiersze[i][1])), 3.6, 0.05);
    EXPECT_NEAR(Liczba(l.wiersze[i][2]), 18.0, 0.01);
    EXPECT_NEAR(std::fabs(Liczba(l.wiersze[i][3])), 3.6, 0.05);
  }
  EXPECT_LT(Liczba(l.wiersze[0][1]) * Liczba(l.wiersze[1][1]), 0);
  EXPECT_EQ(l.wiersze[2][0].find_first_not_of('-'), std::string::npos);
  ASSERT_EQ(l.wiersze[3].size(), 4u);
  EXPECT_EQ(l.wiersze[3][0], "Sumy");
  ASSERT_EQ(l.wiersze[3][2].substr(l.wiersze[3][2].size() - 2), "kN");
  EXPECT_NEAR(Liczba(l.wiersze[3][1].substr(0, l.wiersze[3][1].size() - 2)), 0.0, 0.01);
  EXPECT_NEAR(Liczba(l.wiersze[3][2].substr(0, l.wiersze[3][2].size() - 2)), 36.0, 0.01);
  EXPECT_EQ(l.wiersze[3][3].substr(l.wiersze[3][3].size() - 3), "kNm");
}

// "Lista mnożników" of the results window opens the list of multipliers
// and attributes; the self-weight case edited to the factors 1,35 and 0,9
// and "Zapisz" as a new set: the set's file holds its description in the
// header record and the variant's record with the factors typed, read
// back.
TEST_F(Listy, AttributeListSavesANewSetWithTheFactorsTyped) {
  auto f = Otworz();
  obslugaOkna = [](ui::Form& form) {
    if (auto* a = dynamic_cast<TFormListaAtryb*>(&form)) {
      a->CheckListBox.UserToggle(0);
      a->SpeedButtonEdytuj.Click();
      ASSERT_TRUE(a->SpeedButtonZap.Visible());
      a->SpeedButtonZap.Click();
      ASSERT_TRUE(a->NowyZestaw.Visible());
      a->NowyZestaw.Click();
      a->ButtonOK.Click();
    } else if (auto* o = dynamic_cast<TFormOpisObc*>(&form)) {
      o->EditPlus.SetText("1,35");
      o->EditMinus.SetText("0,9");
      o->ButtonOK.Click();
    } else if (auto* z = dynamic_cast<TFormOpisZes*>(&form)) {
      z->EditOpis.SetText("Rama - zestaw 1");
      z->SpeedButton1.Click();
    }
  };
  f->Warianty->ListaMnoznikow.Click();
  std::vector<TSchematObciazen> war, wa1;
  ASSERT_EQ(Stan().Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(Stan().Plik("WA1", sizeof(TSchematObciazen)).CzytajWszystkie(wa1), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  ASSERT_EQ(wa1.size(), 2u);
  EXPECT_EQ(wa1[0].Nazwa.Tekst(), "Rama - zestaw 1");
  EXPECT_EQ(wa1[1].Nazwa.Tekst(), war[0].Nazwa.Tekst());
  EXPECT_FLOAT_EQ(wa1[1].Mnoznik[0], 1.35f);
  EXPECT_FLOAT_EQ(wa1[1].Mnoznik[1], 0.9f);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

TEST_F(Listy, BarForceListOfTheBeamPickedByAClickHoldsCornerAndMidspanValues) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonSily);
  // "M" down: the profile asks for the middle of each bar too.
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  bool profil = false;
  obslugaOkna = [&](ui::Form& form) {
    auto* p = dynamic_cast<TFormProfil*>(&form);
    if (!p) return;
    profil = true;
    EXPECT_EQ(p->Caption(), "Lista sił wewnętrznych");
    // The first list comes with every shown component ticked.
    EXPECT_TRUE(p->CheckBoxX.Checked() && p->CheckBoxY.Checked() && p->CheckBoxZz.Checked());
    EXPECT_FALSE(p->CheckBoxXx.Visible());
    p->CheckBoxS.Click();
    p->CheckBoxOdc.Click();
    p->ButtonOK.Click();
  };
  f->Prety->ListaSW.Click();
  ASSERT_TRUE(profil);
  ZapisujListe("sily");
  // A click 2 pixels beside the beam's middle picks the beam alone.
  ui::TPoint s = Stan().Rysunek.SrodkiPretowEkranu[1];
  Kliknij(*f, {s.X + 2, s.Y - 2});
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("sily.TXT");
  EXPECT_EQ(l.podpis, "Lista sił wewnętrznych (char.); wariant: 1 (charakterystyczne)");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "L[m]", "N[kN]", "T[kN]", "Mg[kNm]"}));
  // Picked with the window tool: the first row carries the bar, the
  // middle and the far end none.
  ASSERT_EQ(l.wiersze.size(), 3u);
  EXPECT_EQ(l.wiersze[0][0], "2");
  std::vector<std::vector<std::string>> v = l.wiersze;
  for (std::size_t i = 1; i < 3; ++i) v[i].insert(v[i].begin(), "");
  const double x[3] = {0, 3, 6};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(v[i].size(), 5u);
    EXPECT_NEAR(Liczba(v[i][1]), x[i], 1e-9);
    EXPECT_NEAR(std::fabs(Liczba(v[i][2])), 3.6, 0.05);
  }
  EXPECT_NEAR(std::fabs(Liczba(v[0][3])), 9.0, 0.01);
  EXPECT_NEAR(Liczba(v[1][3]), 0.0, 0.01);
  EXPECT_NEAR(Liczba(v[0][3]), -Liczba(v[2][3]), 0.01);
  EXPECT_NEAR(std::fabs(Liczba(v[0][4])), 7.2, 0.08);
  EXPECT_NEAR(std::fabs(Liczba(v[1][4])), 6.3, 0.08);
  EXPECT_LT(Liczba(v[0][4]) * Liczba(v[1][4]), 0);
  // A click on empty space picks nothing and opens no list.
  Kliknij(*f, {3, 3});
  EXPECT_EQ(otwarteListy, 1);
}

// The profile's characteristic/design pair starts from the window's menus
// and its choice goes back to them with "OK", even when the components are
// missing and the dialog stays open; the list is then of design values.
TEST_F(Listy, TheProfilesDesignChoiceReachesTheMenusAndTheList) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonSily);
  f->SpeedButtonMenu.Click();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  int otwarte = 0;
  obslugaOkna = [&](ui::Form& form) {
    auto* p = dynamic_cast<TFormProfil*>(&form);
    if (!p) return;
    ++otwarte;
    EXPECT_TRUE(p->GroupBox4.Visible());
    EXPECT_TRUE(p->RadioButtonChar.Checked());
    EXPECT_FALSE(p->RadioButtonObl.Checked());
    p->RadioButtonObl.Click();
    for (ui::CheckBox* b : {&p->CheckBoxX, &p->CheckBoxY, &p->CheckBoxZ, &p->CheckBoxXx, &p->CheckBoxYy, &p->CheckBoxZz})
      b->SetChecked(false);
    p->ButtonOK.Click();
    EXPECT_EQ(p->GetModalResult(), ui::mrNone);
    EXPECT_TRUE(f->Warianty->ObliczenWar.Checked());
    p->CheckBoxX.SetChecked(false);
    p->CheckBoxY.SetChecked(false);
    p->CheckBoxZz.SetChecked(true);
    // Moved before it closes: the next small dialog opens there.
    p->SetLeft(321);
    p->SetTop(123);
    p->ButtonOK.Click();
  };
  f->Prety->ListaSW.Click();
  ASSERT_EQ(otwarte, 1);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_NE(wiadomosci[0].Tekst.find("Wybierz składowe"), std::string::npos) << wiadomosci[0].Tekst;
  EXPECT_TRUE(f->Warianty->ObliczenWar.Checked());
  ZapisujListe("obliczeniowe");
  Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu[1]);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("obliczeniowe.TXT");
  EXPECT_EQ(l.podpis, "Lista sił wewnętrznych (obl.); wariant: 1 (obliczeniowe)");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "Mg[kNm]"}));
  EXPECT_EQ(wiadomosci.size(), 1u);
  // The next profile opens where this one was left; "Anuluj" keeps the
  // profile.
  ui::TPoint miejsce{};
  obslugaOkna = [&](ui::Form& form) {
    auto* p = dynamic_cast<TFormProfil*>(&form);
    if (!p) return;
    miejsce = {p->Left(), p->Top()};
    p->CheckBoxX.SetChecked(true);
    p->SpeedButtonAnuluj.Click();
  };
  const TProfilListy przed = Stan().Listy.ProfilSil;
  f->Prety->ListaSW.Click();
  EXPECT_EQ(miejsce.X, 321);
  EXPECT_EQ(miejsce.Y, 123);
  EXPECT_EQ(Stan().Listy.ProfilSil.Skladowe, przed.Skladowe);
}

// The end values 0.5 m from the nodes ("przywęzłowe"), typed and then
// stepped by the arrows (0.1 m each; below the minimum number the distance
// is 0, "węzłowe"): the caption says so, and the beam's places are 0.5, 3
// and 5.5 m. By hand at 0.5 m: T = 9 - 3 · 0.5 = 7.5 kN,
// M = -7.2 + 9 · 0.5 - 1.5 · 0.5² = -3.075 kNm (of the corner's sign).
TEST_F(Listy, BarForceListTakesTheEndValuesAtTheDistanceFromTheNodes) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonSily);
  f->SpeedButtonMenu.Click();
  std::string wpisane, naZero, etykietaZero, etykieta;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* p = dynamic_cast<TFormProfil*>(&form)) {
      p->EditW.SetText("");
      for (char c : std::string("0,5\r")) form.PressKey(&p->EditW, 0, 0, static_cast<unsigned char>(c));
      wpisane = p->EditW.Text();
      for (int i = 0; i < 6; ++i) p->UpDownW.UserClick(ui::btPrev);
      naZero = p->EditW.Text();
      etykietaZero = p->LabelW.Caption();
      for (int i = 0; i < 5; ++i) p->UpDownW.UserClick(ui::btNext);
      etykieta = p->LabelW.Caption();
      p->CheckBoxS.SetChecked(true);
      p->CheckBoxOdc.SetChecked(true);
      p->ButtonOK.Click();
    }
  };
  f->Prety->ListaSW.Click();
  EXPECT_EQ(wpisane, "0,5 m");
  EXPECT_EQ(Liczba(naZero.substr(0, naZero.find('m'))), 0.0) << naZero;
  EXPECT_EQ(etykietaZero, "węzłowe");
  EXPECT_EQ(etykieta, "przywęzłowe");
  ZapisujListe("przywezlowe");
  Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu[1]);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("przywezlowe.TXT");
  const std::string poczatek = "Lista sił wewnętrznych (od węzła:";
  ASSERT_EQ(l.podpis.substr(0, poczatek.size()), poczatek) << l.podpis;
  EXPECT_NEAR(Liczba(l.podpis.substr(poczatek.size(), l.podpis.find("m)") - poczatek.size())), 0.5, 1e-9) << l.podpis;
  EXPECT_NE(l.podpis.find("m) (char.)"), std::string::npos) << l.podpis;
  // The window tool's rows: the bar on the first, none on the others.
  ASSERT_EQ(l.wiersze.size(), 3u);
  EXPECT_EQ(l.wiersze[0][0], "2");
  std::vector<std::vector<std::string>> v = l.wiersze;
  for (std::size_t i = 1; i < 3; ++i) v[i].insert(v[i].begin(), "");
  const double x[3] = {0.5, 3, 5.5};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(v[i].size(), 5u);
    EXPECT_NEAR(Liczba(v[i][1]), x[i], 1e-9);
  }
  EXPECT_NEAR(std::fabs(Liczba(v[0][3])), 7.5, 0.01);
  EXPECT_NEAR(Liczba(v[0][3]), -Liczba(v[2][3]), 0.01);
  EXPECT_NEAR(std::fabs(Liczba(v[0][4])), 3.075, 0.08);
  EXPECT_LT(Liczba(v[0][4]) * Liczba(v[1][4]), 0);
}

// The envelope shown with both halves: the maximum lines with their sums,
// then "  Minimum", the headings again and the minimum lines with theirs.
// The frame's materials follow the EN code, so the envelope is the
// automatic EN one: the one permanent case enters with gamma_G,sup = 1.35
// and gamma_G,inf = 1.0 (EN 1990, table A1.2(B)); the feet carry 24.3 and
// 18 kN, together 48.6 and 36 kN.
TEST_F(Listy, EnvelopeReactionListHoldsTheMaximumAndTheMinimumHalf) {
  auto f = Otworz();
  f->SpeedButtonReakcje.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  ASSERT_TRUE(Stan().Menu.RazemObw);
  f->ListaReakcji.Click();
  ZapisujListe("obwiednia");
  WybierzWszystko(*f);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("obwiednia.TXT");
  EXPECT_EQ(l.podpis, "Lista reakcji (MAX/MIN) (obl.); obwiednia automat EN (obliczeniowe)");
  // Two feet, dashes, sums; "Minimum", headings; two feet, dashes, sums.
  ASSERT_EQ(l.wiersze.size(), 10u);
  EXPECT_EQ(l.wiersze[4], std::vector<std::string>{"Minimum"});
  EXPECT_EQ(l.wiersze[5], l.naglowki);
  auto kN = [](const std::string& s) { return Liczba(s.substr(0, s.size() - 2)); };
  for (int i : {0, 1}) {
    EXPECT_NEAR(Liczba(l.wiersze[i][2]), 24.3, 0.01);
    EXPECT_NEAR(Liczba(l.wiersze[6 + i][2]), 18.0, 0.01);
    EXPECT_EQ(l.wiersze[6 + i][0], l.wiersze[i][0]);
  }
  EXPECT_EQ(l.wiersze[3][0], "Sumy");
  EXPECT_NEAR(kN(l.wiersze[3][2]), 48.6, 0.01);
  EXPECT_EQ(l.wiersze[9][0], "Sumy");
  EXPECT_NEAR(kN(l.wiersze[9][2]), 36.0, 0.01);
}

// The envelope of the beam's forces (read for a run of bars at once): the
// permanent case with 1.35 on the unfavourable side and 1.0 on the other,
// so that every moment of the list appears once as the characteristic
// value and once 1.35 times larger.
TEST_F(Listy, EnvelopeBarForceListHoldsBothFactorsOfThePermanentCase) {
  auto f = Otworz();
  f->SpeedButtonSily.Click();
  f->SpeedButtonObwiednia.Click();
  f->SpeedButtonMenu.Click();
  obslugaOkna = [&](ui::Form& form) {
    if (auto* p = dynamic_cast<TFormProfil*>(&form)) {
      p->CheckBoxS.SetChecked(true);
      p->ButtonOK.Click();
    }
  };
  f->Prety->ListaSW.Click();
  ZapisujListe("sily_obw");
  const ui::TPoint s = Stan().Rysunek.SrodkiPretowEkranu[1];
  Kliknij(*f, s);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("sily_obw.TXT");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "N[kN]", "T[kN]", "Mg[kNm]"}));
  ASSERT_EQ(l.wiersze.size(), 8u);
  EXPECT_EQ(l.wiersze[3], std::vector<std::string>{"Minimum"});
  // The window tool's rows: the bar on the first of each half alone.
  const double M[3] = {7.2, 6.3, 7.2};
  for (int i = 0; i < 3; ++i) {
    const std::vector<std::string>&g = l.wiersze[i], &d = l.wiersze[5 + i];
    ASSERT_EQ(g.size(), i == 0 ? 4u : 3u) << i;
    ASSERT_EQ(d.size(), g.size()) << i;
    double a = std::fabs(Liczba(g.back())), b = std::fabs(Liczba(d.back()));
    if (a > b) std::swap(a, b);
    EXPECT_NEAR(a, M[i], 0.08) << i;  // the hand values neglect axial strains
    EXPECT_NEAR(b, 1.35 * M[i], 0.11) << i;
    EXPECT_NEAR(b, 1.35 * a, 0.002) << i;
  }
}

// "Zakończ" after the envelope's bar-force list ends the pick with the
// envelope still shown: the list is of the envelope and so is the picture.
TEST_F(Listy, EndingTheEnvelopeBarForcePickKeepsTheEnvelopeShown) {
  auto f = Otworz();
  f->SpeedButtonSily.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  f->SpeedButtonMenu.Click();
  obslugaOkna = [&](ui::Form& form) {
    if (auto* p = dynamic_cast<TFormProfil*>(&form)) p->ButtonOK.Click();
  };
  f->Prety->ListaSW.Click();
  ZapisujListe("sily_zakoncz");
  Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu[1]);
  ASSERT_EQ(otwarteListy, 1);
  EXPECT_NE(Czytaj("sily_zakoncz.TXT").podpis.find("; obwiednia "), std::string::npos);
  ASSERT_TRUE(f->SpeedButtonZakoncz.Visible());
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_EQ(Stan().BiezacyWariant, 0);
}

// "Pełna lista ekstremów" of the envelope (offered for the envelope only):
// ticking it hides the places along the bar and ticks "Odległość"; the
// beam's list then gives, for N, T and Mg in turn, the state of each
// extreme and where along the beam it lies. By hand (the header's values,
// the permanent case 1.35 on the unfavourable side): the moment peaks at
// midspan, 3.00 m, with 1.35 · 6.3 = 8.505 kNm, and at a corner (0 or
// 6 m) with 1.35 · 7.2 = 9.72 kNm of the other sign; the shear is largest
// at the ends, 1.35 · 9 = 12.15 kN, one sign at each end.
TEST_F(Listy, EnvelopeListOfTheExtremesGivesTheirStatesAndPlaces) {
  auto f = Otworz();
  f->SpeedButtonSily.Click();
  f->SpeedButtonMenu.Click();
  bool ukryteMiejsca = false, wariantBez = false;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* p = dynamic_cast<TFormProfil*>(&form)) {
      wariantBez = !p->CheckBoxEx.Visible();
      p->SpeedButtonAnuluj.Click();
    }
  };
  f->Prety->ListaSW.Click();
  EXPECT_TRUE(wariantBez) << "a variant has no list of extremes";
  f->SpeedButtonZakoncz.Click();
  f->SpeedButtonObwiednia.Click();
  obslugaOkna = [&](ui::Form& form) {
    if (auto* p = dynamic_cast<TFormProfil*>(&form)) {
      EXPECT_TRUE(p->CheckBoxEx.Visible());
      EXPECT_EQ(p->CheckBoxEx.Caption(), "Pełna lista ekstremów");
      p->CheckBoxOdc.SetChecked(false);
      p->CheckBoxEx.SetChecked(true);
      ukryteMiejsca = !p->CheckBoxP.Visible() && !p->CheckBoxS.Visible() && !p->EditW.Visible() &&
                      p->CheckBoxOdc.Checked() && p->GroupBox3.Caption() == " Wg ";
      p->ButtonOK.Click();
    }
  };
  f->Prety->ListaSW.Click();
  EXPECT_TRUE(ukryteMiejsca);
  ZapisujListe("ekstrema");
  Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu[1]);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("ekstrema.TXT");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "L[m]", "Wg", "N[kN]", "T[kN]", "Mg[kNm]"}));
  ASSERT_EQ(l.wiersze.size(), 8u);
  EXPECT_EQ(l.wiersze[3], std::vector<std::string>{"Minimum"});
  const std::vector<std::string>* wiersz[2][3] = {{&l.wiersze[0], &l.wiersze[1], &l.wiersze[2]},
                                                  {&l.wiersze[5], &l.wiersze[6], &l.wiersze[7]}};
  const char* wg[3] = {"N", "T", "Mg"};
  double momenty[2] = {0, 0}, miejscaM[2] = {0, 0}, tnace[2] = {0, 0}, miejscaT[2] = {0, 0};
  for (int h = 0; h < 2; ++h)
    for (int k = 0; k < 3; ++k) {
      const std::vector<std::string>& r = *wiersz[h][k];
      ASSERT_EQ(r.size(), 6u) << h << k;
      EXPECT_EQ(r[2], wg[k]) << h << k;
      if (k == 1) tnace[h] = Liczba(r[4]), miejscaT[h] = Liczba(r[1]);
      if (k == 2) momenty[h] = Liczba(r[5]), miejscaM[h] = Liczba(r[1]);
    }
  // One half holds the midspan peak, the other a corner.
  const int srodek = std::fabs(miejscaM[0] - 3) < std::fabs(miejscaM[1] - 3) ? 0 : 1;
  EXPECT_NEAR(miejscaM[srodek], 3.0, 0.01);
  EXPECT_NEAR(std::fabs(momenty[srodek]), 1.35 * 6.3, 0.11);
  EXPECT_TRUE(miejscaM[1 - srodek] < 0.01 || miejscaM[1 - srodek] > 5.99) << miejscaM[1 - srodek];
  EXPECT_NEAR(std::fabs(momenty[1 - srodek]), 1.35 * 7.2, 0.11);
  EXPECT_LT(momenty[0] * momenty[1], 0);
  for (int h = 0; h < 2; ++h) {
    EXPECT_NEAR(std::fabs(tnace[h]), 1.35 * 9, 0.11) << h;
    EXPECT_TRUE(miejscaT[h] < 0.01 || miejscaT[h] > 5.99) << miejscaT[h];
  }
  EXPECT_GT(tnace[0], 0);
  EXPECT_LT(tnace[1], 0);
  EXPECT_GT(std::fabs(miejscaT[0] - miejscaT[1]), 5.9) << "the shear's extremes lie at opposite ends";
}

// The profiles decide the columns of the lists.
TEST_F(Listy, ProfilesChooseTheColumns) {
  struct Przypadek {
    const char* nazwa;
    bool reakcje;
    std::function<void(ui::Form&)> ustaw;
    std::vector<std::string> naglowki;
    bool sumy;
    // Picked along the beam by a segment from corner to corner (the
    // distance column offers no window), else by a window over all.
    bool odcinek = false;
  };
  auto ugiecia = [](std::vector<int> odznacz, bool odleglosc) {
    return [odznacz, odleglosc](ui::Form& form) {
      auto* p = dynamic_cast<TFormProfil*>(&form);
      ASSERT_NE(p, nullptr);
      ui::CheckBox* b[6] = {&p->CheckBoxX, &p->CheckBoxY, &p->CheckBoxZ, &p->CheckBoxXx, &p->CheckBoxYy, &p->CheckBoxZz};
      for (int k = 0; k < 6; ++k) b[k]->SetChecked(false);
      for (int k : {0, 2, 4}) b[k]->SetChecked(true);
      for (int k : odznacz) b[k]->SetChecked(false);
      p->CheckBoxOdc.SetChecked(odleglosc);
      p->ButtonOK.Click();
    };
  };
  auto reakcje = [](bool x, bool sumy) {
    return [x, sumy](ui::Form& form) {
      auto* p = dynamic_cast<TFormProfilRea*>(&form);
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->CheckBoxX.Visible() && p->CheckBoxZ.Visible() && p->CheckBoxYy.Visible());
      EXPECT_FALSE(p->CheckBoxY.Visible());
      p->CheckBoxX.SetChecked(x);
      p->CheckBoxZ.SetChecked(true);
      p->CheckBoxYy.SetChecked(false);
      p->CheckBoxSumy.SetChecked(sumy);
      p->ButtonOK.Click();
    };
  };
  const std::vector<Przypadek> przypadki = {
      {"X only", false, ugiecia({2, 4}, false), {"Nr", "X[mm]"}, false},
      {"Z and Yy", false, ugiecia({0}, false), {"Nr", "Z[mm]", "Yy[°]"}, false},
      {"all with distances", false, ugiecia({}, true), {"Nr", "L[m]", "X[mm]", "Z[mm]", "Yy[°]"}, false, true},
      {"reaction Z without sums", true, reakcje(false, false), {"Nr", "Z[kN]"}, false},
      {"reactions X, Z with sums", true, reakcje(true, true), {"Nr", "X[kN]", "Z[kN]"}, true},
  };
  auto f = Otworz();
  f->SpeedButtonMenu.Click();
  int i = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::string plik = "profil" + std::to_string(i++);
    Warstwa(*f, p.reakcje ? f->SpeedButtonReakcje : f->SpeedButtonUgiecia);
    obslugaOkna = p.ustaw;
    (p.reakcje ? f->ListaReakcji : f->MenuUgiec->ListaUgNew).Click();
    ZapisujListe(plik);
    std::vector<double> odleglosci;
    if (p.odcinek) {
      EXPECT_TRUE(f->OdcinekWybor.Checked());
      EXPECT_FALSE(f->OknoWybor.Visible());
      // The frame's corners are its two highest nodes, 6 m apart.
      const Wyniki& w = Stan();
      std::vector<std::size_t> wezly(static_cast<std::size_t>(w.LiczbaWezlow()));
      for (std::size_t i = 0; i < wezly.size(); ++i) wezly[i] = i;
      std::sort(wezly.begin(), wezly.end(),
                [&](std::size_t a, std::size_t b) { return w.WspolrzedneWezlow[a][2] > w.WspolrzedneWezlow[b][2]; });
      ASSERT_GE(wezly.size(), 2u);
      const ui::TPoint a = w.Rysunek.PunktyEkranu[wezly[0]], b = w.Rysunek.PunktyEkranu[wezly[1]];
      Kliknij(*f, a);
      Kliknij(*f, b);
      odleglosci = {0, 6};
    } else {
      WybierzWszystko(*f);
    }
    f->SpeedButtonZakoncz.Click();
    const ListaZPliku l = Czytaj(plik + ".TXT");
    EXPECT_EQ(l.naglowki, p.naglowki);
    if (p.odcinek) {
      ASSERT_EQ(l.wiersze.size(), odleglosci.size());
      for (std::size_t r = 0; r < odleglosci.size(); ++r) EXPECT_NEAR(Liczba(l.wiersze[r][1]), odleglosci[r], 1e-9);
    }
    const bool sumy = !l.wiersze.empty() && !l.wiersze.back().empty() && l.wiersze.back()[0] == "Sumy";
    EXPECT_EQ(sumy, p.sumy);
    for (const auto& w : l.wiersze)
      if (!w.empty() && w[0] != "Sumy" && w[0].find_first_not_of('-') != std::string::npos) {
        EXPECT_EQ(w.size(), p.naglowki.size());
      }
  }
}

// The bar-force list profile of the envelope on the frame, worked with its
// controls: the spacing arrows double and halve 0,5 m; "pośrednie co" and
// "w środku pręta" exclude each other; "Pełna lista ekstremów" hides the
// place options and ticks "Odległość", which stays ticked when it is
// unticked again; "Z" inverts the shown component boxes (N, T, M of the
// plane frame).
TEST_F(Listy, BarForceProfileControlsOfTheEnvelope) {
  auto f = Otworz();
  f->SpeedButtonSily.Click();
  f->SpeedButtonObwiednia.Click();
  f->SpeedButtonMenu.Click();
  int profile = 0;
  obslugaOkna = [&](ui::Form& form) {
    auto* p = dynamic_cast<TFormProfil*>(&form);
    if (!p) return;
    ++profile;
    ui::CheckBox* b[6] = {&p->CheckBoxX, &p->CheckBoxY, &p->CheckBoxZ, &p->CheckBoxXx, &p->CheckBoxYy, &p->CheckBoxZz};
    auto skladowe = [&b] {
      std::vector<bool> v;
      for (ui::CheckBox* c : b)
        if (c->Visible()) v.push_back(c->Checked());
      return v;
    };
    EXPECT_EQ(p->CheckBoxEx.Caption(), "Pełna lista ekstremów");
    ASSERT_TRUE(p->CheckBoxEx.Visible());
    ASSERT_TRUE(p->CheckBoxP.Visible());
    if (p->CheckBoxP.Checked()) p->CheckBoxP.Click();
    p->CheckBoxP.Click();
    ASSERT_TRUE(p->EditP.Visible() && p->UpDownP.Visible());
    p->EditP.SetText("0,5 m");
    p->UpDownP.UserClick(ui::btNext);
    EXPECT_EQ(p->EditP.Text(), "1 m");
    p->UpDownP.UserClick(ui::btPrev);
    p->UpDownP.UserClick(ui::btPrev);
    EXPECT_EQ(p->EditP.Text(), "0,25 m");
    // "w środku pręta" unticks "pośrednie co" and hides the spacing;
    // "pośrednie co" unticks it again.
    p->CheckBoxS.Click();
    EXPECT_TRUE(p->CheckBoxS.Checked());
    EXPECT_FALSE(p->CheckBoxP.Checked());
    EXPECT_FALSE(p->EditP.Visible());
    p->CheckBoxP.Click();
    EXPECT_TRUE(p->CheckBoxP.Checked());
    EXPECT_FALSE(p->CheckBoxS.Checked());
    // The places of the extremes.
    if (p->CheckBoxOdc.Checked()) p->CheckBoxOdc.Click();
    p->CheckBoxEx.Click();
    EXPECT_TRUE(p->CheckBoxOdc.Checked());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&p->EditW, &p->UpDownW, &p->CheckBoxP, &p->EditP,
                                                              &p->UpDownP, &p->CheckBoxS})
      EXPECT_FALSE(c->Visible());
    p->CheckBoxEx.Click();
    EXPECT_TRUE(p->CheckBoxOdc.Checked());
    EXPECT_TRUE(p->EditW.Visible() && p->CheckBoxP.Visible() && p->CheckBoxS.Visible());
    // "Z" inverts every shown box; twice inverted they are as they were.
    const std::vector<bool> przed = skladowe();
    EXPECT_EQ(przed.size(), 3u);
    p->SpeedButtonZero.Click();
    const std::vector<bool> po = skladowe();
    ASSERT_EQ(po.size(), przed.size());
    for (std::size_t k = 0; k < przed.size(); ++k) EXPECT_NE(po[k], przed[k]) << k;
    p->SpeedButtonZero.Click();
    EXPECT_EQ(skladowe(), przed);
    p->SpeedButtonAnuluj.Click();
  };
  f->Prety->ListaSW.Click();
  EXPECT_EQ(profile, 1);
}

// The displacement list along the beam with places inside it: a segment
// from corner to corner picks the beam, the list gives the corners and the
// beam's middle ("w środku pręta") or n = trunc(6 m / 2 m) = 3 places at
// L/4 spacing ("pośrednie co 2 m"), with their distances along it. The
// places inside the bar carry translations only ("-" for the turn). By
// hand: the corners sink by the columns' shortening, 0.01125 mm, and the
// beam bends under q = 3 kN/m with the corner moments M = 7.2 kNm against
// it, EI = 27,000 kNm2: w(x) = q x (L³ − 2 L x² + x³) / 24EI − M x (L − x) / 2EI,
// so 0.43594 mm at 1.5 m and 0.675 mm at 3 m below the corners.
TEST_F(Listy, DisplacementListAlongTheBeamGivesItsInnerPlaces) {
  struct Przypadek {
    const char* nazwa;
    bool srodek;
    std::vector<double> odleglosci;
    std::vector<double> z;  // mm, inner places only, "-" expected in Yy
  };
  const double w15 = 0.01125 + 0.43594, w3 = 0.01125 + 0.675;
  const std::vector<Przypadek> przypadki = {
      {"w środku pręta", true, {0, 3, 6}, {-w3}},
      {"pośrednie co 2 m", false, {0, 1.5, 3, 4.5, 6}, {-w15, -w3, -w15}},
  };
  auto f = Otworz();
  f->SpeedButtonMenu.Click();
  int i = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::string plik = "wzdluz" + std::to_string(i++);
    Warstwa(*f, f->SpeedButtonUgiecia);
    obslugaOkna = [&p](ui::Form& form) {
      auto* d = dynamic_cast<TFormProfil*>(&form);
      ASSERT_NE(d, nullptr);
      ASSERT_TRUE(d->CheckBoxP.Visible());
      ASSERT_TRUE(d->CheckBoxS.Visible());
      for (ui::CheckBox* b : {&d->CheckBoxX, &d->CheckBoxZ, &d->CheckBoxYy}) b->SetChecked(true);
      d->CheckBoxOdc.SetChecked(true);
      if (p.srodek) {
        d->CheckBoxS.Click();
        if (!d->CheckBoxS.Checked()) d->CheckBoxS.Click();
      } else {
        if (!d->CheckBoxP.Checked()) d->CheckBoxP.Click();
        ASSERT_TRUE(d->EditP.Visible());
        d->EditP.SetText("2 m");
      }
      d->ButtonOK.Click();
    };
    f->MenuUgiec->ListaUgNew.Click();
    ZapisujListe(plik);
    EXPECT_TRUE(f->OdcinekWybor.Checked());
    // The beam's ends are the frame's two highest nodes.
    const Wyniki& w = Stan();
    std::vector<std::size_t> wezly(static_cast<std::size_t>(w.LiczbaWezlow()));
    for (std::size_t k = 0; k < wezly.size(); ++k) wezly[k] = k;
    std::sort(wezly.begin(), wezly.end(),
              [&](std::size_t a, std::size_t b) { return w.WspolrzedneWezlow[a][2] > w.WspolrzedneWezlow[b][2]; });
    Kliknij(*f, w.Rysunek.PunktyEkranu[wezly[0]]);
    Kliknij(*f, w.Rysunek.PunktyEkranu[wezly[1]]);
    f->SpeedButtonZakoncz.Click();
    const ListaZPliku l = Czytaj(plik + ".TXT");
    EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "L[m]", "X[mm]", "Z[mm]", "Yy[°]"}));
    ASSERT_EQ(l.wiersze.size(), p.odleglosci.size());
    std::size_t wewn = 0;
    for (std::size_t r = 0; r < l.wiersze.size(); ++r) {
      const auto& v = l.wiersze[r];
      const bool wezel = r == 0 || r + 1 == l.wiersze.size();
      // A node row opens with its number; an inner place with its distance.
      const std::size_t o = wezel ? 1 : 0;
      ASSERT_EQ(v.size(), 4 + o) << r;
      EXPECT_NEAR(Liczba(v[o]), p.odleglosci[r], 1e-9) << r;
      EXPECT_LT(std::fabs(Liczba(v[o + 1])), 0.01) << r;
      if (wezel) {
        EXPECT_NEAR(Liczba(v[o + 2]), -0.01125, 0.0002) << r;
        EXPECT_NEAR(std::fabs(Liczba(v[o + 3])), 0.011459, 0.00015) << r;
      } else {
        EXPECT_NEAR(Liczba(v[o + 2]), p.z[wewn++], 0.002) << r;
        EXPECT_EQ(v[o + 3], "-") << r;
      }
    }
  }
}

// A displacement list picked by the window tool lists the picked nodes as
// they are, even with "w środku pręta" in the profile: the frame's four
// nodes, no inner places; the corners sink by the columns' shortening.
TEST_F(Listy, DisplacementListPickedByAWindowListsThePickedNodesOnly) {
  auto f = Otworz();
  f->SpeedButtonMenu.Click();
  Warstwa(*f, f->SpeedButtonUgiecia);
  obslugaOkna = [](ui::Form& form) {
    auto* d = dynamic_cast<TFormProfil*>(&form);
    ASSERT_NE(d, nullptr);
    for (ui::CheckBox* b : {&d->CheckBoxX, &d->CheckBoxZ, &d->CheckBoxYy}) b->SetChecked(true);
    d->CheckBoxOdc.SetChecked(false);
    if (!d->CheckBoxS.Checked()) d->CheckBoxS.Click();
    ASSERT_TRUE(d->CheckBoxS.Checked());
    d->ButtonOK.Click();
  };
  f->MenuUgiec->ListaUgNew.Click();
  ZapisujListe("oknem");
  EXPECT_TRUE(f->OknoWybor.Checked());
  WybierzWszystko(*f);
  const ListaZPliku l = Czytaj("oknem.TXT");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "X[mm]", "Z[mm]", "Yy[°]"}));
  ASSERT_EQ(l.wiersze.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(l.wiersze[i][0], std::to_string(i + 1));
  for (int n : {1, 2}) EXPECT_NEAR(Liczba(l.wiersze[n][2]), -0.01125, 0.0002);
}

// "Uśrednione [*/m]" with the distances: the reaction list picks by a
// segment alone; along the frame's feet, 6 m apart, each foot carries half
// the line, 3 m, so its 18 kN become 6 kN/m; the sums stay whole (36 kN)
// and once more per metre of the 6 m line, 6 kN/m.
TEST_F(Listy, ReactionsPerMetreAlongTheFeet) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  obslugaOkna = [](ui::Form& form) {
    auto* p = dynamic_cast<TFormProfilRea*>(&form);
    ASSERT_NE(p, nullptr);
    p->CheckBoxX.SetChecked(false);
    p->CheckBoxZ.SetChecked(true);
    p->CheckBoxYy.SetChecked(false);
    p->CheckBoxSred.SetChecked(true);
    p->CheckBoxOdl.SetChecked(true);
    p->CheckBoxSumy.SetChecked(true);
    p->ButtonOK.Click();
  };
  const bool okno = f->OknoWybor.Visible();
  f->ListaReakcji.Click();
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_FALSE(f->OknoWybor.Visible());
  ZapisujListe("na_metr");
  // The feet are the two lowest nodes.
  const Wyniki& w = Stan();
  std::vector<std::size_t> wezly(static_cast<std::size_t>(w.LiczbaWezlow()));
  for (std::size_t i = 0; i < wezly.size(); ++i) wezly[i] = i;
  std::sort(wezly.begin(), wezly.end(),
            [&](std::size_t a, std::size_t b) { return w.WspolrzedneWezlow[a][2] < w.WspolrzedneWezlow[b][2]; });
  ASSERT_GE(wezly.size(), 2u);
  Kliknij(*f, w.Rysunek.PunktyEkranu[wezly[0]]);
  EXPECT_EQ(otwarteListy, 0) << "one end of the segment";
  Kliknij(*f, w.Rysunek.PunktyEkranu[wezly[1]]);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("na_metr.TXT");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "L[m]", "Z[kN/m]"}));
  ASSERT_EQ(l.wiersze.size(), 5u);
  const double x[2] = {0, 6};
  for (int i : {0, 1}) {
    ASSERT_EQ(l.wiersze[i].size(), 3u);
    EXPECT_NEAR(Liczba(l.wiersze[i][1]), x[i], 1e-9);
    EXPECT_NEAR(Liczba(l.wiersze[i][2]), 6.0, 0.01);
  }
  EXPECT_EQ(l.wiersze[2][0].find_first_not_of('-'), std::string::npos);
  ASSERT_EQ(l.wiersze[3].size(), 2u);
  ASSERT_EQ(l.wiersze[4].size(), 2u);
  EXPECT_EQ(l.wiersze[3][0], "Sumy");
  ASSERT_EQ(l.wiersze[3][1].substr(l.wiersze[3][1].size() - 2), "kN");
  EXPECT_NEAR(Liczba(l.wiersze[3][1].substr(0, l.wiersze[3][1].size() - 2)), 36.0, 0.01);
  ASSERT_EQ(l.wiersze[4][1].substr(l.wiersze[4][1].size() - 4), "kN/m");
  EXPECT_NEAR(Liczba(l.wiersze[4][1].substr(0, l.wiersze[4][1].size() - 4)), 6.0, 0.01);
  // "Zakończ" gives the window tool back.
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(f->OknoWybor.Visible(), okno);
}

TEST_F(Listy, CopyGivesTheSameListSeparatedByTabs) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  f->ListaReakcji.Click();
  std::string schowek;
  std::vector<std::string> linie;
  obslugaOkna = [&](ui::Form& form) {
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    l->SpeedButtonSchowek.Click();
    EXPECT_FALSE(l->SpeedButtonSchowek.Enabled());
    schowek = ui::GetClipboard().AsText();
    for (int i = 0; i < l->ListBoxMax.Items().Count(); ++i) linie.push_back(l->ListBoxMax.Items()[i]);
    l->ButtonOK.Click();
  };
  WybierzWszystko(*f);
  ASSERT_FALSE(linie.empty());
  std::string oczekiwany = "Lista reakcji (char.)\r\nNr\t X[kN]\t Z[kN]\t Yy[kNm]\r\n";
  for (const std::string& s : linie) {
    const auto w = Slowa(s);
    std::string t;
    for (const auto& x : w) t += (t.empty() ? "" : "\t") + x;
    oczekiwany += t + "\r\n";
  }
  EXPECT_EQ(schowek, oczekiwany);
  EXPECT_NE(schowek.find("1\t"), std::string::npos);
}

// "Numer" unticked numbers the listed supports 1, 2 in list order instead
// of their own numbers 1 and 4, and the drawing follows the same mode.
TEST_F(Listy, UntickingNumberRenumbersTheLinesInListOrder) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  f->ListaReakcji.Click();
  std::vector<std::string> przed, po;
  obslugaOkna = [&](ui::Form& form) {
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    EXPECT_TRUE(l->CheckBoxNumery.Checked());
    for (int i = 0; i < 2; ++i) przed.push_back(Slowa(l->ListBoxMax.Items()[i])[0]);
    l->CheckBoxNumery.Click();
    for (int i = 0; i < 2; ++i) po.push_back(Slowa(l->ListBoxMax.Items()[i])[0]);
    l->ButtonOK.Click();
  };
  WybierzWszystko(*f);
  EXPECT_EQ(przed, (std::vector<std::string>{"1", "4"}));
  EXPECT_EQ(po, (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(Stan().Listy.NumeracjaWlasna);
}

TEST_F(Listy, SavingAsksBeforeReplacingAndReportsAFolderThatCannotBeWritten) {
  auto f = Otworz();
  Warstwa(*f, f->SpeedButtonReakcje);
  f->ListaReakcji.Click();
  std::ofstream(folder_ / "stary.TXT") << "stary\r\n";
  std::string cel = "stary";  // typed without the extension
  obslugaOkna = [&](ui::Form& form) {
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    ui::App().DialogHandler = [&](ui::CommonDialog& d) {
      static_cast<ui::OpenDialog&>(d).Accept((folder_ / cel).string());
      return true;
    };
    l->SpeedButtonZapisz.Click();
    // A reaction or displacement list offers its force or displacement
    // files: the plain list.
    if (l->Lista.Rodzaj == RodzajListy::Reakcje || l->Lista.Rodzaj == RodzajListy::Przemieszczenia)
      l->ZwyklyPlik.Click();
    l->ButtonOK.Click();
  };
  odpowiedzi = {true};  // "Nie"
  WybierzWszystko(*f);
  ASSERT_TRUE(BylaWiadomosc("Plik istnieje"));
  std::vector<std::string> t;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "stary.TXT").string(), t));
  EXPECT_EQ(t, std::vector<std::string>{"stary"});
  // "Tak" replaces it.
  wiadomosci.clear();
  odpowiedzi = {false};
  WybierzWszystko(*f);
  ASSERT_TRUE(BylaWiadomosc("Plik istnieje"));
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "stary.TXT").string(), t));
  EXPECT_EQ(t.size(), 11u);
  // A folder that cannot be written: the message, no file.
  fs::create_directories(folder_ / "zamkniety");
  fs::permissions(folder_ / "zamkniety", fs::perms::owner_read | fs::perms::owner_exec);
  cel = "zamkniety/lista";
  wiadomosci.clear();
  WybierzWszystko(*f);
  fs::permissions(folder_ / "zamkniety", fs::perms::owner_all);
  if (::geteuid() != 0) {
    EXPECT_TRUE(BylaWiadomosc("Nie można zapisać pliku"));
    EXPECT_TRUE(fs::is_empty(folder_ / "zamkniety"));
  }
}

TEST_F(Listy, PrintingALongListNumbersItsPagesWithFooters) {
  EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", true));
  auto f = Otworz();
  // Numbered pages of 20 lines from page 1.
  Wyniki& w = Stan();
  w.NaglowekZadania.PierwszaStrona = 1;
  w.NaglowekZadania.LiniiNaStronie = 20;
  ui::Printer& p = ui::GetPrinter();
  p.FileName = (folder_ / "lista.pdf").string();
  p.SetResolution(100);
  Warstwa(*f, f->SpeedButtonSily);
  f->SpeedButtonMenu.Click();
  obslugaOkna = [&](ui::Form& form) {
    if (auto* pr = dynamic_cast<TFormProfil*>(&form)) {
      pr->CheckBoxP.Click();
      pr->EditP.SetText("0,5 m");
      pr->ButtonOK.Click();
      return;
    }
    // The print description as it comes: page 1, 20 lines a page.
    if (auto* o = dynamic_cast<TFormNumerStr*>(&form)) {
      EXPECT_EQ(o->EditNumer.Text(), "1");
      EXPECT_EQ(o->LabelNaStronie.Caption(), "Liczba linii na stronie: 20");
      EXPECT_FALSE(o->SpeedButtonBufor.Visible());
      o->ButtonOK.Click();
      return;
    }
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    // Three bars at every half metre, ends included: 7 + 13 + 7 places.
    EXPECT_GT(l->ListBoxMax.Items().Count(), 20);
    l->SpeedButtonDruk.Click();
    l->ButtonOK.Click();
  };
  f->Prety->ListaSW.Click();
  WybierzWszystko(*f);
  // The job goes on from page to page; closing the window ends it.
  EXPECT_TRUE(p.Printing());
  odpowiedzi = {false, false, false};
  f->ButtonZamknij.Click();
  EXPECT_FALSE(p.Printing());
  ASSERT_TRUE(fs::exists(folder_ / "lista.pdf"));
  const int strony = StronyPdf(folder_ / "lista.pdf");
  // 10 lines above the list and its 27 lines; a numbered page holds 19
  // before its footer, a continuation page begins with 3 header lines:
  // 19, then 3 + 16, then 3 + 2.
  EXPECT_EQ(strony, 3);
  // Each finished page raised the page number, written back to the task.
  TNaglowekZadania h{};
  ASSERT_EQ(qd6::CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h),
            StanPliku::Ok);
  EXPECT_EQ(h.PierwszaStrona, 4);
}


// A page must hold the header of a continuation page (module line, dashes,
// headings), one line of the list and, when numbered, the footer: 5 lines
// numbered, 4 not. A smaller page is refused with its message before any
// page is begun (it would print header after header without end). Above
// it every page begins with those 3 header lines (the list window is
// open) and takes k lines of the print: the 3 lines of the list header
// block and "Opis", blank, caption, blank and headings (7) and the
// reaction lines. A numbered page of 5 takes k = 1 (its last place is the
// footer's), an unnumbered one of 5 takes k = 2; the line that fills a
// page opens the next with its header, so the print has
// (7 + lines) div k + 1 pages, and a numbered print raises the page
// number by as many.
TEST_F(Listy, APageTooSmallForItsHeaderAndOneLineIsRefused) {
  EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", true));
  struct Przypadek {
    const char* nazwa;
    std::int32_t pierwszaStrona;
    std::int32_t linii;
    const char* najmniej;  // empty: printed
    int naStronie;         // lines of the print a page takes
  };
  const Przypadek przypadki[] = {
      {"numerowana_4", 1, 4, "Najmniej: 5", 0},
      {"nienumerowana_3", -1, 3, "Najmniej: 4", 0},
      {"numerowana_5", 1, 5, "", 1},
      {"nienumerowana_5", -1, 5, "", 2},
  };
  ui::Printer& p = ui::GetPrinter();
  p.SetResolution(100);
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    // Each print in a window of its own, whose closing ends the job: the
    // next print begins a job of its own although the last page of the
    // one before was left finished for its next page (HP4L).
    auto f = Otworz();
    Wyniki& w = Stan();
    Warstwa(*f, f->SpeedButtonReakcje);
    w.NaglowekZadania.PierwszaStrona = c.pierwszaStrona;
    w.NaglowekZadania.LiniiNaStronie = c.linii;
    const fs::path pdf = folder_ / (std::string(c.nazwa) + ".pdf");
    p.FileName = pdf.string();
    int linie = -1;
    obslugaOkna = [&](ui::Form& form) {
      if (auto* o = dynamic_cast<TFormNumerStr*>(&form)) {
        o->ButtonOK.Click();
        return;
      }
      if (auto* l = dynamic_cast<TFormListy*>(&form)) {
        EXPECT_FALSE(l->Lista.DwieListy);
        linie = l->ListBoxMax.Items().Count();
        l->SpeedButtonDruk.Click();
        l->ButtonOK.Click();
      }
    };
    wiadomosci.clear();
    f->ListaReakcji.Click();
    WybierzWszystko(*f);
    ASSERT_GT(linie, 0);
    if (*c.najmniej) {
      ASSERT_EQ(wiadomosci.size(), 1u);
      EXPECT_EQ(wiadomosci[0].Naglowek, "BŁĄD");
      EXPECT_EQ(wiadomosci[0].Tekst, "Za mało linii na stronie");
      EXPECT_EQ(wiadomosci[0].Linia2, c.najmniej);
      EXPECT_FALSE(p.Printing());
      EXPECT_FALSE(fs::exists(pdf));
      EXPECT_EQ(w.Listy.LiczbaLiniiWBuforze, 0);
      odpowiedzi = {false, false, false};
      f->ButtonZamknij.Click();
      continue;
    }
    EXPECT_TRUE(wiadomosci.empty());
    odpowiedzi = {false, false, false};
    f->ButtonZamknij.Click();
    EXPECT_FALSE(p.Printing());
    ASSERT_TRUE(fs::exists(pdf));
    const int strony = (7 + linie) / c.naStronie + 1;
    EXPECT_EQ(StronyPdf(pdf), strony);
    TNaglowekZadania h{};
    ASSERT_EQ(qd6::CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h),
              StanPliku::Ok);
    EXPECT_EQ(h.PierwszaStrona, c.pierwszaStrona < 0 ? -1 : c.pierwszaStrona + strony);
  }
}

// A picture printed to a page of two places waits there for the second;
// a list printed then ends that page first (with HP4L a new page of the
// same job) instead of printing over the picture: closing the window
// leaves two pages, the picture's and the list's.
TEST_F(Listy, ListPrintedAfterAWaitingPictureBeginsItsOwnPage) {
  EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", true));
  auto f = Otworz();
  Wyniki& w = Stan();
  ui::Printer& p = ui::GetPrinter();
  p.FileName = (folder_ / "rysunek_i_lista.pdf").string();
  p.SetResolution(100);
  Warstwa(*f, f->SpeedButtonReakcje);
  StanStronyRysunkow& strona = w.Rysunek.Strona;
  strona.PokazStroneRysunkow = false;
  strona.MiejscaNaStronie = 2;
  DrukujNaDrukarce();
  f->SpeedButtonRys.Click();
  ASSERT_TRUE(p.Printing());
  ASSERT_EQ(strona.RysunkiNaStronie, 1);
  f->ListaReakcji.Click();
  WybierzWszystko(*f);
  EXPECT_EQ(strona.RysunkiNaStronie, 0);
  EXPECT_TRUE(p.Printing());
  odpowiedzi = {false, false, false};
  f->ButtonZamknij.Click();
  EXPECT_FALSE(p.Printing());
  ASSERT_TRUE(fs::exists(folder_ / "rysunek_i_lista.pdf"));
  EXPECT_EQ(StronyPdf(folder_ / "rysunek_i_lista.pdf"), 2);
  for (const auto& m : wiadomosci) ADD_FAILURE() << m.Naglowek << ": " << m.Tekst;
}

// "Ustaw stronę" of the print description opens the page settings: with
// the printer's strips of 7 mm on a 297 mm page a top margin of 7 mm leaves
// (297 − 7 − 7 − 5) / 4 = 69.5, so 70 lines, and one of 20 mm 66.25, so 66;
// the lines never go past that, the picture never below 10 mm. "Anuluj"
// keeps the task as it was; "OK" writes the task header at once, and the
// print description shows the pages unnumbered and the new lines a page.
TEST_F(Listy, PageSettingsOfThePrintAreWrittenToTheTask) {
  auto f = Otworz();
  Wyniki& w = Stan();
  ASSERT_EQ(w.Rysunek.Drukarka.Wysokosc, 297);
  ASSERT_EQ(w.Rysunek.Drukarka.Gorny, 7);
  ASSERT_EQ(w.Rysunek.Drukarka.Dolny, 7);
  w.NaglowekZadania.PierwszaStrona = 1;
  w.NaglowekZadania.LiniiNaStronie = 0;
  w.NaglowekZadania.PusteLinieNaGorze = 0;
  ui::Printer& p = ui::GetPrinter();
  p.FileName = (folder_ / "strona.pdf").string();
  auto naglowek = [this] {
    TNaglowekZadania h{};
    EXPECT_EQ(qd6::CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h),
              StanPliku::Ok);
    return h;
  };
  const TNaglowekZadania przed = naglowek();
  Warstwa(*f, f->SpeedButtonReakcje);
  f->ListaReakcji.Click();
  bool anuluj = true;
  int strony = 0;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* s = dynamic_cast<TFormStrona*>(&form)) {
      ++strony;
      EXPECT_EQ(s->Caption(), "Ustawienia strony wydruku");
      EXPECT_EQ(s->EditGorny.Text(), "7 mm");
      EXPECT_EQ(s->EditLinii.Text(), "70");
      EXPECT_TRUE(s->CheckBoxNumer.Checked());
      s->UpDownLinii.UserClick(ui::btNext);
      EXPECT_EQ(s->EditLinii.Text(), "70");
      s->EditWys.SetText("10 mm");
      s->UpDownWys.UserClick(ui::btPrev);
      EXPECT_EQ(s->EditWys.Text(), "10 mm");
      s->EditGorny.SetText("20");
      s->PressKey(&s->EditGorny, ui::VK_RETURN, {}, U'\r');
      EXPECT_EQ(s->EditGorny.Text(), "20 mm");
      EXPECT_EQ(s->EditLinii.Text(), "66");
      s->CheckBoxNumer.Click();
      (anuluj ? s->SpeedButtonAnuluj : static_cast<ui::Control&>(s->ButtonOK)).Click();
      return;
    }
    if (auto* o = dynamic_cast<TFormNumerStr*>(&form)) {
      ASSERT_TRUE(o->SpeedButtonUstaw.Visible());
      EXPECT_EQ(o->SpeedButtonUstaw.Caption(), "Ustaw stronę");
      o->SpeedButtonUstaw.Click();
      const TNaglowekZadania h = naglowek();
      if (anuluj) {
        EXPECT_TRUE(o->EditNumer.Visible());
        EXPECT_EQ(h.PusteLinieNaGorze, przed.PusteLinieNaGorze);
        EXPECT_EQ(h.PierwszaStrona, przed.PierwszaStrona);
        EXPECT_EQ(w.NaglowekZadania.PusteLinieNaGorze, 0);
      } else {
        EXPECT_FALSE(o->EditNumer.Visible());
        EXPECT_FALSE(o->LabelLiczba.Visible());
        EXPECT_EQ(o->LabelNaStronie.Caption(), "Liczba linii na stronie: 66");
        EXPECT_EQ(h.PierwszaStrona, -1);
        EXPECT_EQ(h.PusteLinieNaGorze, 20);
        EXPECT_EQ(h.LiniiNaStronie, 66);
        EXPECT_EQ(h.WysokoscObrazuListy, 10);
        EXPECT_EQ(h.BezNaglowkaListy, 0);
        EXPECT_EQ(h.BezNowejStrony, 0);
      }
      o->SpeedButtonAnuluj.Click();
      return;
    }
    if (auto* l = dynamic_cast<TFormListy*>(&form)) {
      l->SpeedButtonDruk.Click();
      anuluj = false;
      l->SpeedButtonDruk.Click();
      l->ButtonOK.Click();
    }
  };
  WybierzWszystko(*f);
  EXPECT_EQ(strony, 2);
  // Both print descriptions were cancelled: nothing was printed.
  EXPECT_FALSE(p.Printing());
  EXPECT_FALSE(fs::exists(folder_ / "strona.pdf"));
}

// "Rysunek" of the print description prints the picture under the list's
// header: its box of the task's size (100 mm high when none, stored) and
// 10 mm more take (100 + 10) / 4 = 27.5, so 28 line places, which the same
// list printed without it does not take; "Tylko model" and the caption
// font come with it, the font kept for the drawings too.
TEST_F(Listy, PictureWithTheListTakesItsLinesOnThePage) {
  auto f = Otworz();
  Wyniki& w = Stan();
  w.NaglowekZadania.PierwszaStrona = -1;
  w.NaglowekZadania.LiniiNaStronie = 200;
  w.NaglowekZadania.BezNowejStrony = 1;
  w.NaglowekZadania.WysokoscObrazuListy = 0;
  ui::Printer& p = ui::GetPrinter();
  p.FileName = (folder_ / "rysunek.pdf").string();
  Warstwa(*f, f->SpeedButtonReakcje);
  f->ListaReakcji.Click();
  int krok = 0;
  std::vector<int> linie;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* o = dynamic_cast<TFormNumerStr*>(&form)) {
      ++krok;
      if (krok == 1) {
        EXPECT_FALSE(o->CheckBoxRys.Checked());
        EXPECT_FALSE(o->CheckBoxWyniki.Enabled());
        EXPECT_FALSE(o->ComboBoxFont.Visible());
        o->ButtonOK.Click();
      } else if (krok == 2) {
        o->SpeedButtonBufor.Click();
      } else {
        o->CheckBoxRys.Click();
        EXPECT_TRUE(o->CheckBoxWyniki.Enabled());
        ASSERT_TRUE(o->ComboBoxFont.Visible());
        ASSERT_EQ(o->ComboBoxFont.Items().Count(), 14);
        EXPECT_EQ(o->ComboBoxFont.Items()[5], "12");
        o->ComboBoxFont.UserSelect(5);
        o->ButtonOK.Click();
      }
      return;
    }
    if (auto* l = dynamic_cast<TFormListy*>(&form)) {
      for (int i = 0; i < 3; ++i) {
        l->SpeedButtonDruk.Click();
        linie.push_back(w.Listy.LiczbaLiniiWBuforze);
      }
      l->ButtonOK.Click();
    }
  };
  WybierzWszystko(*f);
  ASSERT_EQ(linie.size(), 3u);
  EXPECT_EQ(linie[1], 0);
  EXPECT_EQ(linie[2] - linie[0], 28);
  EXPECT_EQ(w.NaglowekZadania.WysokoscObrazuListy, 100);
  EXPECT_TRUE(w.Listy.DrukujRysunekZListe);
  EXPECT_EQ(w.Rysunek.CzcionkaOpisu, 6);
  std::string font;
  EXPECT_TRUE(CzytajTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "FontOpis", font));
  EXPECT_EQ(font, "6");
}

// The print description before each list print: the description and the
// page number go to the print; a print that continues the open page
// leaves its lines waiting, and "Drukuj z bufora" of the next print ends
// that page with its footer (page 3 done: the next is 4) and prints
// nothing more; the number arrows stop at 1; "Anuluj" prints nothing.
TEST_F(Listy, PrintDescriptionNumbersPagesAndPrintsTheWaitingPage) {
  auto f = Otworz();
  Wyniki& w = Stan();
  w.NaglowekZadania.PierwszaStrona = 3;
  w.NaglowekZadania.LiniiNaStronie = 60;
  w.NaglowekZadania.BezNowejStrony = 1;
  ui::Printer& p = ui::GetPrinter();
  p.FileName = (folder_ / "opis.pdf").string();
  p.SetResolution(100);
  Warstwa(*f, f->SpeedButtonReakcje);
  int opisy = 0;
  std::size_t czekajace = 0;
  std::function<void(TFormNumerStr&)> opis;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* o = dynamic_cast<TFormNumerStr*>(&form)) {
      ++opisy;
      opis(*o);
      return;
    }
    if (auto* l = dynamic_cast<TFormListy*>(&form)) {
      l->SpeedButtonDruk.Click();
      l->ButtonOK.Click();
    }
  };
  opis = [&](TFormNumerStr& o) {
    EXPECT_EQ(o.LabelLiczba.Caption(), "Wydrukowano stron: 2");
    EXPECT_EQ(o.EditNumer.Text(), "3");
    EXPECT_FALSE(o.SpeedButtonBufor.Visible());
    o.EditOpis.SetText("Rama portalowa");
    o.ButtonOK.Click();
  };
  f->ListaReakcji.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(opisy, 1);
  EXPECT_EQ(w.Listy.OpisWydruku, "Rama portalowa");
  // The page stays open with the list on it.
  EXPECT_TRUE(p.Printing());
  czekajace = static_cast<std::size_t>(w.Listy.LiczbaLiniiWBuforze);
  EXPECT_GT(czekajace, 0u);
  EXPECT_EQ(w.NaglowekZadania.PierwszaStrona, 3);

  opis = [&](TFormNumerStr& o) {
    ASSERT_TRUE(o.SpeedButtonBufor.Visible());
    EXPECT_EQ(o.LabelWBuforze.Caption(), "Liczba linii w buforze: " + std::to_string(czekajace));
    EXPECT_EQ(o.EditOpis.Text(), "Rama portalowa");
    for (int k = 0; k < 3; ++k) o.UpDownNumer.UserClick(ui::btPrev);
    EXPECT_EQ(o.EditNumer.Text(), "1");
    o.SpeedButtonBufor.Click();
  };
  f->ListaReakcji.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(opisy, 2);
  EXPECT_EQ(w.Listy.LiczbaLiniiWBuforze, 0);
  EXPECT_EQ(w.NaglowekZadania.PierwszaStrona, 4);

  opis = [&](TFormNumerStr& o) { o.SpeedButtonAnuluj.Click(); };
  f->ListaReakcji.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(opisy, 3);
  EXPECT_EQ(w.Listy.LiczbaLiniiWBuforze, 0);
  EXPECT_EQ(w.NaglowekZadania.PierwszaStrona, 4);
  TNaglowekZadania h{};
  ASSERT_EQ(qd6::CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h),
            StanPliku::Ok);
  EXPECT_EQ(h.PierwszaStrona, 4);
  odpowiedzi = {false, false, false};
  f->ButtonZamknij.Click();
}

}  // namespace
}  // namespace qd6::wyniki::test
