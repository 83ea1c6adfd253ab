#pragma once
// The fixture of the roads: the editor's window fixture (a task folder and a
// settings file of the test's own, the X server with its window manager,
// the Qt backend, the editor's messages noted) and a program folder of the
// built programs in which the results program is a stand-in that notes how
// it was started; the solver, started by the editor's "Obliczenia", runs as
// the real Kalder6 in its real window, and the results window is then
// opened in the test's own process on the task the stand-in was given.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QTimer>

#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/materialy/materialy_okna.h"
#include "editor/okno/nowy/start_ramy.h"
#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/tests/x11/okno_x11.h"
#include "results/okno/okno_wynikow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/wyniki.h"
#include "solver/przebieg/forma_solvera.h"
#include "testy_wsparcie/programy_zastepcze.h"
#include "ui/qt/tests/x11/miejsce_kontrolki.h"

namespace qd6::drogi {

namespace fs = std::filesystem;

using ui::testy::MiejsceKontrolki;

class DrogaX11 : public edytor::test::OknoX11 {
 protected:
  void SetUp() override {
    OknoX11::SetUp();
    // The stand-ins of the results program and the editor, every family
    // pointed at them; the other built programs and data files beside them.
    qd6::test::PodstawProgramyZastepcze(folder_);
    const fs::path bin = folder_ / "bin";
    for (const fs::directory_entry& p : fs::directory_iterator(QD6_BIN_DIR)) {
      const fs::path cel = bin / p.path().filename();
      if (!fs::exists(fs::symlink_status(cel))) fs::create_symlink(p.path(), cel);
    }
    edytor::StanEdytora().Obliczenia.FolderProgramu = bin.string();
    // The programs the editor starts start for real, in real windows.
    platform::Shell::setHook(nullptr);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    wyniki_.reset();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    OknoX11::TearDown();
  }

  // The keys of a number as xdotool names them ("-20,5").
  static std::vector<std::string> Klawisze(const std::string& liczba) {
    std::vector<std::string> k;
    for (char c : liczba) k.push_back(c == ',' ? "comma" : c == '-' ? "minus" : std::string(1, c));
    return k;
  }
  // A drag of the user in the editor's sketch over the window from a to b.
  void OknoWSzkicu(edytor::TFormDane& f, ui::TPoint a, ui::TPoint b) {
    const unsigned long o = ui::testy::OknoX(f);
    const ui::testy::Wejscie przed = ui::testy::WejscieDotad();
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(o);
      u.Przeciagnij(o, std::min(a.X, b.X) - 15, std::min(a.Y, b.Y) - 15, std::max(a.X, b.X) + 15,
                    std::max(a.Y, b.Y) + 15);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ui::testy::CzekajNaWejscie(przed, 1, 0);
  }

  // The user's click on a button of the window `f`, then in the dialog it
  // opens (captioned to match `tytul`, of the form class `klasa`) a click
  // on its OK; `potem` goes on in the same session.
  template <class Okno>
  void OkDialoguPrzycisku(Okno& f, ui::Control& przycisk, const std::string& tytul, const std::string& klasa,
                          const std::function<void(ui::testy::Uzytkownik&)>& potem = nullptr) {
    MiejsceKontrolki ok(klasa, "ButtonOK");
    const unsigned long okno = ui::testy::OknoX(f);
    const ui::TPoint p = ui::testy::Srodek(przycisk);
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, p.X, p.Y);
      if (u.Okno(tytul) == 0 || !ok.Kliknij(u)) return;
      if (potem) potem(u);
    });
    ASSERT_TRUE(s.Zakoncz(60000));
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }

  // The plane frame's portal drawn in the editor's window of a new task:
  // "Obszar początkowy" with "Siatka punktów" ticked, OK; clicks at the
  // grid's crossings (0, 0), (0, 4), (3, 4), (6, 4), (6, 0): columns of 4 m
  // and a beam of 6 m with a node at its middle, then "Zakończ".
  void PortalNaSiatce(edytor::TFormDane& f) {
    using namespace ui::testy;
    ui::TPoint siatka, okStartu;
    bool siatkaZaznaczona = false;
    {
      edytor::TFormStartRamy wzor(E(), false);
      siatka = Srodek(wzor.CheckBoxSiatka), okStartu = Srodek(wzor.ButtonOK);
      siatkaZaznaczona = wzor.CheckBoxSiatka.Checked();
    }
    {
      Sesja s([&](Uzytkownik& u) {
        const unsigned long d = u.Okno("Obszar pocz.*", 20000);
        if (d == 0) return;
        u.Aktywuj(d);
        if (!siatkaZaznaczona) u.Kliknij(d, siatka.X, siatka.Y);
        u.Kliknij(d, okStartu.X, okStartu.Y);
        u.Zamkniete("Obszar pocz.*");
      });
      f.SetVisible(true);
      ASSERT_TRUE(s.Zakoncz(60000));
      ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    }
    ASSERT_TRUE(Czekaj([&] { return OknoAktywne(f) && f.TrybWyboru; }, 10000));
    auto& e = edytor::StanEdytora();
    for (const auto& [x, z] : std::vector<std::pair<double, double>>{{0, 0}, {0, 4}, {3, 4}, {6, 4}, {6, 0}})
      ASSERT_NO_FATAL_FAILURE(KliknijW(f, Punkt(f, x, 0, z)));
    ASSERT_TRUE(Czekaj([&] { return e.LiczbaPretow() == 4; }, 5000)) << e.LiczbaPretow();
    ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
    ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
    ASSERT_EQ(e.LiczbaWezlow(), 5);
  }

  // "Materiał", "Stal..": OK; the first material goes to every bar.
  void StalZMenu(edytor::TFormDane& f) {
    using namespace ui::testy;
    ui::TPoint okStali;
    {
      edytor::TFormStal wzor(E());
      okStali = Srodek(wzor.ButtonOK);
    }
    ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonMater, f.Materialy->PopupMenuMat, {&f.Materialy->Stal},
                                         [&](Uzytkownik& u) {
                                           const unsigned long d = u.Okno("^Stal$");
                                           if (d == 0) return;
                                           u.Aktywuj(d);
                                           u.Kliknij(d, okStali.X, okStali.Y);
                                           u.Zamkniete("^Stal$");
                                         }));
    ASSERT_TRUE(Czekaj([&] { return edytor::StanEdytora().LiczbaMaterialow == 1; }, 5000));
  }

  // "Obciążenia", "Kolejne obciążenie  (1)": the panel; "Siły skupione",
  // "Siła węzłowa..": PZ = -20 kN, "Zadaj", a window round the beam's
  // middle, "Zakończ", "Koniec obc.".
  void SilaWSrodkuBelki(edytor::TFormDane& f) {
    using namespace ui::testy;
    auto& e = edytor::StanEdytora();
    ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonSchemat, f.PopupMenuObc, {&f.NowySchematObc}));
    ASSERT_TRUE(Czekaj([&] { return f.PanelObc.Visible() && e.AktualnySchemat == 1; }, 5000));
    edytor::PanelObciazen& panel = *f.PrzyciskiObciazen;
    const ui::TPoint silyS = Srodek(panel.SpeedButtonSilyS), zakoncz = Srodek(f.SpeedButtonZakoncz),
                     koniec = Srodek(panel.ButtonKoniecObc);
    ui::testy::MiejsceKontrolki poleZ("TFormSilyS", "EditPZ"), zadaj("TFormSilyS", "ButtonOK");
    const ui::TPoint srodek = Punkt(f, 3, 0, 4);
    const unsigned long okno = OknoX(f);
    const MenuNaEkranie menu;
    // The pick of nodes on, and off again after "Zakończ".
    WarunekProgramu wybor([&] { return f.TrybWyboru && OknoAktywne(f); }), poWyborze([&] { return !f.TrybWyboru; });
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, silyS.X, silyS.Y);
      if (!menu.Czekaj(1)) return;
      u.Klawisz("Down");
      u.Klawisz("Return");
      if (u.Okno("Obci.*enia w.*z.*owe") == 0) return;
      if (!poleZ.Wpisz(u, Klawisze("-20")) || !zadaj.Kliknij(u)) return;
      u.Zamkniete("Obci.*enia w.*z.*owe");
      if (!wybor.Czekaj()) return;
      u.Przeciagnij(okno, srodek.X - 20, srodek.Y - 20, srodek.X + 20, srodek.Y + 20);
      u.Kliknij(okno, zakoncz.X, zakoncz.Y);
      if (!poWyborze.Czekaj()) return;
      u.Kliknij(okno, koniec.X, koniec.Y);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(Czekaj([&] { return !f.PanelObc.Visible(); }, 5000));
  }

  // "Podpory", "Sztywne..": X, Z and YY at both feet of the portal (0, 0)
  // and (6, 0), then "Zakończ".
  void SztywneStopyPortalu(edytor::TFormDane& f) {
    using namespace ui::testy;
    auto& e = edytor::StanEdytora();
    ASSERT_NO_FATAL_FAILURE(Sztywne(f, {0, 2, 4}));
    ASSERT_NO_FATAL_FAILURE(KliknijW(f, Punkt(f, 0, 0, 0)));
    ASSERT_NO_FATAL_FAILURE(KliknijW(f, Punkt(f, 6, 0, 0)));
    ASSERT_TRUE(Czekaj([&] { return e.PodporyWezlow.size() == 2; }, 5000)) << e.PodporyWezlow.size();
    ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
    ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  }

  // "Obliczenia": with "M" down the dialog "Obliczenia" asks the analysis
  // ("Statyka liniowa" as it opens), OK; the model is checked, the solver
  // started and the editor closes.
  void ObliczeniaWOknie(edytor::TFormDane& f) {
    ASSERT_NO_FATAL_FAILURE(OkDialoguPrzycisku(f, f.SpeedButtonOblicz, "^Obliczenia$", "TFormOblicz"));
    ASSERT_TRUE(ui::testy::Czekaj([&] { return !f.IsShown(); }, 20000)) << "the editor stayed open";
  }

  // The real Kalder6, which the editor started, in its window (captioned
  // by the analysis, "Statyka liniowa — Kalder6"):
  // the user's click on "Licz"; the run then starts the results program
  // (the stand-in), whose command line is returned.
  std::vector<std::string> LiczWOknieSolvera() {
    ui::TPoint licz;
    {
      kalder::Solver s;
      kalder::TFormSolver wzor(s, {});
      licz = ui::testy::Srodek(wzor.ButtonLicz);
    }
    bool okno = false;
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      const unsigned long o = u.Okno("Statyka liniowa", 20000);
      okno = o != 0;
      if (o == 0) return;
      u.Aktywuj(o);
      u.Kliknij(o, licz.X, licz.Y);
    });
    EXPECT_TRUE(s.Zakoncz(30000));
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
    EXPECT_TRUE(okno) << "the solver's window did not open";
    std::vector<std::string> start;
    for (int i = 0; i < 12 && start.empty(); ++i) start = qd6::test::CzekajNaStartZastepczego(folder_, "Varnel6");
    return start;
  }

  // The results window on the task, in the test's process, as the results
  // program opens it from its command line.
  void OtworzWyniki() {
    // A fresh results program, its data files beside it.
    wyniki::NowyStan();
    wyniki::NoweOtoczenieDialogow(wyniki::Stan());
    wyniki::Stan().Sufler.PokazSuflera = false;
    platform::SetProgramFolder(QD6_BIN_DIR);
    wyniki_ = wyniki::testy::OtworzOkno(folder_);
    // On the screen, active, and the model drawn (the nodes' places in the
    // picture known).
    ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*wyniki_) != 0; }));
    ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(*wyniki_) && !wyniki::Stan().Rysunek.PunktyEkranu.empty(); });
  }

  // In the results window: the list item of a result button's menu, its
  // options (the form `opcje`) confirmed with OK; a list that asks for its places gets a
  // window drawn by the user over the whole model and "Zakończ". The list
  // window's lines as it shows them; then its OK clicked.
  std::vector<std::string> ListaWynikow(wyniki::TFormWyniki& w, ui::Control& przycisk, const ui::PopupMenu& menu,
                                        ui::MenuItem& lista, const char* opcje = "TFormProfil") {
    std::vector<std::string> linie;
    QTimer zapis;
    QObject::connect(&zapis, &QTimer::timeout, [&] {
      ui::Form* l = ui::Form::FindForm("TFormListy");
      auto* box = l && l->IsShown() ? dynamic_cast<ui::ListBox*>(l->FindNamed("ListBoxMax")) : nullptr;
      if (!box || box->Items().Count() == 0) return;
      linie.clear();
      for (int i = 0; i < box->Items().Count(); ++i) linie.push_back(box->Items()[i]);
    });
    zapis.start(50);
    MiejsceKontrolki ok("TFormListy", "ButtonOK");
    MiejsceKontrolki okProfilu(opcje, "ButtonOK");
    MiejsceKontrolki koniec("TFormWyniki", "SpeedButtonZakoncz");
    const auto& e = wyniki::Stan().Rysunek.PunktyEkranu;
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
    for (const ui::TPoint& p : e) x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
    const ui::TPoint a = ui::testy::WOknie(w.PaintBoxSzkic, {x0 - 20, y0 - 20});
    const ui::TPoint b = ui::testy::WOknie(w.PaintBoxSzkic, {x1 + 20, y1 + 20});
    const ui::TPoint zakoncz = ui::testy::Srodek(w.SpeedButtonZakoncz);
    const unsigned long o = ui::testy::OknoX(w);
    WybierzZMenu(w, przycisk, menu, {&lista}, [&](ui::testy::Uzytkownik& u) {
      okProfilu.Kliknij(u, 2000);
      if (ok.Czekaj(2000).X < 0) {
        // The list asks for its places.
        u.Aktywuj(o);
        u.Przeciagnij(o, a.X, a.Y, b.X, b.Y);
        u.Kliknij(o, zakoncz.X, zakoncz.Y);
      }
      const unsigned long l = ok.Czekaj().X >= 0 ? ok.Okno() : 0;
      if (l == 0 || !ok.Kliknij(u) || !ok.Znikla(l)) return;
      // The pick of more places goes on after the list: "Zakończ" ends it.
      koniec.Kliknij(u, 1000);
    }, 60000);
    return linie;
  }

  // The numbers of a list's line as it shows them ("-13,5 5,674").
  static std::vector<double> Liczby(const std::string& linia) {
    std::string t = linia;
    std::replace(t.begin(), t.end(), ',', '.');
    std::istringstream s(t);
    std::vector<double> v;
    for (double x; s >> x;) v.push_back(x);
    return v;
  }

  std::unique_ptr<wyniki::TFormWyniki> wyniki_;
};

}  // namespace qd6::drogi
