#pragma once
// Fixture of the results window's tests: a folder of the test's own, the
// settings in a file of its own, a fresh program state, the results
// program's messages caught, program starts recorded, and tasks solved by
// the real programs of the suite (the editor's calculate command and the
// solver, run headless from a script), each solved once per process and
// copied into the test's folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "common/plik_zadania.h"
#include "common/rejestr.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "platform/procesy.h"
#include "testy_wsparcie/folder_testu.h"
#include "platform/tests/uruchom_program.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rekordy_kombinacji.h"
#include "results/warianty.h"
#include "results/warianty_dodane.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/printer.h"
#include "ui/canvas_recording.h"
#include "ui/menu.h"
#include "ui/skrypt.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::wyniki::test {

namespace fs = std::filesystem;

struct Wiadomosc {
  std::string Naglowek, Tekst, Linia2;
};

// Runs a program of the program folder with the arguments in `folder`,
// headless, with the script; returns its exit code.
inline int UruchomProgram(const std::string& program, const std::vector<std::string>& argumenty,
                          const fs::path& folder, const fs::path& skrypt, const fs::path& rejestr) {
  std::string polecenie = "cd '" + folder.string() +
                          "' && env -u QD6_SCRIPT_RUN QD6_UI=headless QT_QPA_PLATFORM=offscreen QD6_SCRIPT='" +
                          skrypt.string() + "' QD6_SCRIPT_TIMEOUT=60 QD6_REGISTRY='" + rejestr.string() +
                          "' QD6_RUNTIME_DIR='" + (folder / "run").string() + "' '" +
                          (fs::path(QD6_BIN_DIR) / program).string() + "'";
  for (const auto& a : argumenty) polecenie += " '" + a + "'";
  polecenie += " > '" + (folder / (program + ".log")).string() + "' 2>&1";
  fs::remove(skrypt.string() + ".pos");  // no progress of an earlier run counts
  const int kod = std::system(polecenie.c_str());
  const std::string niewykonane = qd6::testy::NiewykonaneLinie(skrypt.string(), program);
  if (!niewykonane.empty()) ADD_FAILURE() << program << ": linie skryptu niewykonane:\n" << niewykonane;
  return WIFEXITED(kod) ? WEXITSTATUS(kod) : -1;
}

// The user shows the undeformed model at 1:1 and saves the picture as the
// BMP "Obraz" (a script of Varnel6).
inline constexpr const char* kSkryptObrazuBMP = R"(program Varnel6
key TFormWyniki.ButtonZamknij Ctrl+U
click TFormWyniki.SpeedButton1do1
click TFormWyniki.SpeedButtonRys
click TFormPodpis.RadioButtonPlik
click TFormPodpis.RadioButtonBMP
set TFormPodpis.EditPlik Obraz
click TFormPodpis.ButtonOk
)";

constexpr const char* kSkryptObliczen =
    "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\nprogram Kalder6\nclick TFormSolver.ButtonLicz\n";

// Whether a process of the program named `program` works in `folder` (its
// current folder); a process that has ended reads as none.
inline bool ProgramWFolderze(const fs::path& folder, const std::string& program) {
  std::error_code blad;
  for (const auto& p : fs::directory_iterator("/proc", blad)) {
    const std::string pid = p.path().filename().string();
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code b1, b2;
    const fs::path exe = fs::read_symlink(p.path() / "exe", b1), cwd = fs::read_symlink(p.path() / "cwd", b2);
    if (!b1 && !b2 && exe.filename() == program && fs::equivalent(cwd, folder, b1)) return true;
  }
  return false;
}

// Solves a task written by `zapisz` into `folder` with the real editor and
// solver: the editor's "Obliczenia" starts Kalder6, whose run ends by
// starting the results program of the program folder, here a stand-in that
// only notes that it was started. `skrypt` is what the user does in the
// editor and the solver (by default "Obliczenia" of the short menu, linear
// statics, and the solver's "Licz"). True when the results are there.
inline bool RozwiazZadanie(const fs::path& folder, const std::string& nazwa,
                           const std::function<bool(const std::string&, const std::string&)>& zapisz,
                           const std::string& skrypt = kSkryptObliczen) {
  fs::remove_all(folder);
  fs::create_directories(folder / "bin");
  if (!zapisz(folder.string(), nazwa)) return false;
  fs::create_symlink(fs::path(QD6_BIN_DIR) / "Kalder6", folder / "bin" / "Kalder6");
  const fs::path znacznik = folder / "Varnel6.start";
  {
    std::ofstream s(folder / "bin" / "Varnel6");
    // (printf: the shell's echo would take a `\` of the task's name for an
    // escape.)
    // The record is written whole under another name, then renamed.
    s << "#!/bin/sh\nprintf '%s\\n' \"$*\" > '" << znacznik.string() << ".tmp' && mv -f '" << znacznik.string()
      << ".tmp' '" << znacznik.string() << "'\n";
  }
  fs::permissions(folder / "bin" / "Varnel6", fs::perms::owner_all);
  const fs::path rejestr = folder / "registry.ini";
  {
    ::setenv("QD6_REGISTRY", rejestr.c_str(), 1);
    EXPECT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder / "bin").string()));
  }
  std::ofstream(folder / "droga.skrypt") << skrypt;
  // The editor stops where its run meets a question the script does not
  // answer (two permanent self-weight cases are asked about, for one):
  // its log says which.
  if (UruchomProgram("Tobrin6", {(folder / nazwa).string()}, folder, folder / "droga.skrypt", rejestr) != 0) {
    std::ifstream log(folder / "Tobrin6.log");
    ADD_FAILURE() << "Tobrin6: " << std::string(std::istreambuf_iterator<char>(log), {});
    return false;
  }
  for (int i = 0; i < 1200 && !fs::exists(znacznik); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The solver, started detached by the editor, ends its run after it has
  // started the results program: its end is waited for (a minute at most)
  // before the task's files are read.
  for (int i = 0; i < 1200 && ProgramWFolderze(folder, "Kalder6"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The solver's click too: it computed because the user asked it to.
  const std::string niewykonane = qd6::testy::NiewykonaneLinie((folder / "droga.skrypt").string());
  if (!niewykonane.empty()) ADD_FAILURE() << "linie skryptu niewykonane:\n" << niewykonane;
  return fs::exists(znacznik) && fs::exists(folder / (nazwa + ".PRS"));
}

// The stand-in of the added-variant dialog: variant B + 1 = `mnoznik` ×
// case 1, named `nazwa` (.DOD, a .WAR record, the count), as the dialog's
// writer stores it.
inline int WariantDodanyZastepczy(float mnoznik, const std::string& nazwa) {
  Wyniki& w = Stan();
  const std::int32_t t = w.DefiniowanyWariant;
  if (w.Plik("DOD", sizeof(TWariantDodany)).Dopisz(TWariantDodany{t, 1, mnoznik}) != StanPliku::Ok) return ui::mrCancel;
  std::vector<TSchematObciazen> war;
  if (w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war) != StanPliku::Ok || war.empty())
    return ui::mrCancel;
  TSchematObciazen nowy = war.at(0);
  nowy.Nazwa.Ustaw(nazwa);
  if (w.Plik("WAR", sizeof(TSchematObciazen)).Dopisz(nowy) != StanPliku::Ok) return ui::mrCancel;
  w.NaglowekZadania.LiczbaWariantowDodanych += 1;
  if (!PoliczWariantyDodane(Stan())) return ui::mrCancel;
  CzytajAtrybutyWariantow(Stan());
  w.BiezacyWariant = t;
  return ui::mrOk;
}

// Defines that added variant through the variant menu of the results
// window `f` ("M" down), the dialog answered by the stand-in.
template <class Okno>
void DefiniujWariantDodany(Okno& f, float mnoznik, const std::string& nazwa) {
  f.SpeedButtonMenu.SetDown(true);
  f.PokazOknoWariantuDodanego = [mnoznik, nazwa] { return WariantDodanyZastepczy(mnoznik, nazwa); };
  f.SpeedButtonWariant.Click();
  ui::MenuItem* nowy = f.Warianty->PopupMenuWariant.Find("DefinicjaNowy");
  ASSERT_NE(nowy, nullptr);
  nowy->Click();
  ASSERT_EQ(Stan().LiczbaDodanych(), 1);
}

// The results window (type Okno) of the task `nazwa` in `folder`, shown.
template <class Okno>
std::unique_ptr<Okno> OtworzOknoWynikow(const fs::path& folder, const std::string& nazwa = "Rama") {
  auto f = std::make_unique<Okno>(Stan(), std::vector<std::string>{(folder / nazwa).string()});
  f->SetVisible(true);
  return f;
}
// What the window's picture recorded, and a left click at point p of it.
template <class Okno>
ui::RecordingCanvas& RysunekOkna(Okno& f) {
  return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
}
template <class Okno>
void KliknijRysunek(Okno& f, ui::TPoint p) {
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
}

class TestOkna : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = qd6::test::NowyFolderTestu("okno_wynikow", "_");
    ::setenv("QD6_UI", "headless", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);  // kept when a run names a real display's
    ::unsetenv("QD6_SCRIPT");
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    ::setenv("QD6_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
    poprzedni_ = fs::current_path();
    ui::Script::Reset();
    ui::App().ResetTerminated();
    NowyStan();
    NoweOtoczenieDialogow(Stan());
    NowaDrukarka();
    ui::App().ModalHandler = [this](ui::Form& f) {
      auto* m = dynamic_cast<TFormMojBlad*>(&f);
      if (!m) {
        if (obslugaOkna) obslugaOkna(f);
        return;
      }
      wiadomosci.push_back({f.Caption(), m->PanelOpis.Caption(), m->DrugaLinia});
      bool pierwszy = true;
      if (!odpowiedzi.empty()) {
        pierwszy = odpowiedzi.front();
        odpowiedzi.pop_front();
      }
      (pierwszy ? m->SpeedButtonOK : m->SpeedButtonNie).Click();
    };
    platform::Shell::setHook([this](const platform::ProcessStart& s, std::string&) {
      starty.push_back(s);
      return true;
    });
  }
  void TearDown() override {
    platform::Shell::setHook(nullptr);
    ui::App().ModalHandler = nullptr;
    ui::App().ResetTerminated();
    fs::current_path(poprzedni_);
  }

  // The printer belongs to the process, as the system's does: a test that
  // leaves a job open (lines waiting on an unfinished page) or changes the
  // resolution must not hand that to the next one. Every test starts with
  // no job and the printer as it starts (the PDF target, 300 dpi, A4
  // portrait, the default file).
  static void NowaDrukarka() {
    ui::Printer& p = ui::GetPrinter();
    p.Abort();
    EXPECT_TRUE(p.SetPrinterIndex(0));
    EXPECT_TRUE(p.SetResolution(300));
    EXPECT_TRUE(p.SetOrientation(ui::poPortrait));
    p.SetPaperSize(210, 297);
    p.FileName.clear();
    p.PrintToFile = false;
  }

  // The solved task `nazwa` in the test's folder: the portal frame of the
  // example, or a frame of `przesla` bays and `kondygnacje` storeys. Each
  // frame is solved once for all test processes (under a lock) and again
  // when the editor or the solver was built after it.
  void Rozwiazana(const std::string& nazwa = "Rama", int przesla = 0, int kondygnacje = 0) {
    const std::string klucz = std::to_string(przesla) + "x" + std::to_string(kondygnacje);
    Rozwiazana(nazwa, klucz, [&](const std::string& f, const std::string& n) {
      return przesla == 0 ? edytor::przyklad::ZapiszRamePortalowa(f, n)
                          : edytor::przyklad::ZapiszRameWielokondygnacyjna(f, n, przesla, kondygnacje);
    });
  }
  // The solved task `nazwa` written by `zapisz`, solved once under `klucz`.
  void Rozwiazana(const std::string& nazwa, const std::string& klucz,
                  const std::function<bool(const std::string&, const std::string&)>& zapisz,
                  const std::string& skrypt = kSkryptObliczen) {
    const fs::path wzor = fs::path(QD6_TEST_WORK_DIR) / "okno_wynikow" / ("wzor_" + klucz);
    const fs::path gotowe = wzor.string() + ".gotowe";
    fs::create_directories(wzor.parent_path());
    const int blokada = ::open((wzor.string() + ".lock").c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(blokada, 0);
    ::flock(blokada, LOCK_EX);
    bool aktualny = fs::exists(gotowe);
    for (const char* program : {"Tobrin6", "Kalder6"})
      aktualny = aktualny && fs::last_write_time(fs::path(QD6_BIN_DIR) / program) < fs::last_write_time(gotowe);
    bool ok = aktualny;
    if (!aktualny) {
      fs::remove(gotowe);
      ok = RozwiazZadanie(wzor, "Wzor", zapisz, skrypt);
      if (ok) std::ofstream(gotowe) << "ok\n";
    }
    ::flock(blokada, LOCK_UN);
    ::close(blokada);
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the task in " << wzor;
    for (const auto& e : fs::directory_iterator(wzor)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("Wzor.", 0) != 0) continue;
      // The copy keeps the dates the editor and the solver gave the files:
      // the results program refuses results older than the model, and a
      // copy dated by the clock would make them so whenever a second
      // passes between the results and the model files.
      const fs::path cel = folder_ / (nazwa + n.substr(4));
      fs::copy_file(e.path(), cel, fs::copy_options::overwrite_existing);
      fs::last_write_time(cel, fs::last_write_time(e.path()));
    }
    const fs::path prs = folder_ / (nazwa + ".PRS"), wes = folder_ / (nazwa + ".WES");
    if (fs::exists(prs) && fs::exists(wes)) {
      ASSERT_GE(fs::last_write_time(prs), fs::last_write_time(wes)) << "the copied results are older than the model";
    }
  }
  // Changes the records (type R) of the task file `nazwa`.`ext` as a run
  // would have left them; the file keeps its date, so the results stay
  // newer than the model.
  template <class R, class F>
  void ZmienRekordy(const std::string& nazwa, const std::string& ext, F zmien) {
    const fs::path p = folder_ / (nazwa + "." + ext);
    const auto data = fs::last_write_time(p);
    PlikZadania plik(p.string(), sizeof(R));
    std::vector<R> r;
    ASSERT_EQ(plik.CzytajWszystkie(r), StanPliku::Ok);
    zmien(r);
    ASSERT_EQ(plik.ZapiszWszystkie(r), StanPliku::Ok);
    fs::last_write_time(p, data);
  }
  std::string Sciezka(const std::string& nazwa, const std::string& ext) const {
    return (folder_ / (nazwa + "." + ext)).string();
  }
  bool BylaWiadomosc(const std::string& tekst) const {
    for (const auto& w : wiadomosci)
      if (w.Tekst == tekst) return true;
    return false;
  }
  // Every task file's bytes, by name.
  std::map<std::string, std::string> Pliki(const std::string& nazwa) const {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(folder_)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(nazwa + ".", 0) != 0) continue;
      std::ifstream f(e.path(), std::ios::binary);
      m[n] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return m;
  }

  // The names of the files that differ between two snapshots (changed,
  // added or gone).
  static std::vector<std::string> Zmienione(const std::map<std::string, std::string>& a,
                                            const std::map<std::string, std::string>& b) {
    std::vector<std::string> v;
    for (const auto& [n, t] : a)
      if (!b.count(n) || b.at(n) != t) v.push_back(n);
    for (const auto& [n, t] : b)
      if (!a.count(n)) v.push_back(n);
    return v;
  }

  fs::path folder_, poprzedni_;
  std::vector<Wiadomosc> wiadomosci;
  std::deque<bool> odpowiedzi;  // true: the first button
  std::function<void(ui::Form&)> obslugaOkna;
  std::vector<platform::ProcessStart> starty;
};

}  // namespace qd6::wyniki::test
