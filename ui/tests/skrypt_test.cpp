// Automation scripts driving headless programs: each run happens in a child
// process, since a failing script ends the program with exit code 3.
#include "ui/skrypt.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/dialogi.h"
#include "ui/menu.h"
#include "ui/printer.h"

namespace fs = std::filesystem;
using namespace ui;

namespace {

TEST(ScriptParse, LinesAndErrors) {
  struct P {
    const char* text;
    bool ok;
    const char* command;
    std::vector<std::string> args;
    const char* rest;
    bool error;  // a reason is given (blank lines and comments give none)
  };
  const P cases[] = {
      {"click TFormSolver.ButtonLicz", true, "click", {"TFormSolver.ButtonLicz"}, "", false},
      {"set TFormX.EditA 2,5", true, "set", {"TFormX.EditA", "2,5"}, "2,5", false},
      {"set TFormX.EditA \"Płyta nr 1\"", true, "set", {"TFormX.EditA", "Płyta nr 1"}, "Płyta nr 1", false},
      {"set TFormX.EditA Płyta nr 1", true, "set", {"TFormX.EditA", "Płyta", "nr", "1"}, "Płyta nr 1", false},
      {"  answer \"Przerwać obliczenia?\" Tak  ", true, "answer", {"Przerwać obliczenia?", "Tak"}, "Tak", false},
      {"answer \"Powiedział \\\"tak\\\"\" OK", true, "answer", {"Powiedział \"tak\"", "OK"}, "OK", false},
      {"# komentarz", false, "", {}, "", false},
      {"   ", false, "", {}, "", false},
      {"klik TFormX.A", false, "", {}, "", true},
      {"answer \"bez końca Tak", false, "", {}, "", true},
  };
  for (const P& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptLine l;
    std::string reason;
    ASSERT_EQ(ParseScriptLine(c.text, l, reason), c.ok);
    EXPECT_EQ(!reason.empty(), c.error);
    if (!c.ok) continue;
    EXPECT_EQ(l.command, c.command);
    EXPECT_EQ(l.args, c.args);
    EXPECT_EQ(l.rest, c.rest);
  }
}

// The little program the scripts drive: a main form with an edit, a
// check box, a combo box, a menu and a button that opens a modal dialog.
// A window shown over the modal dialog without waiting (a report it opens).
class TFormRaport : public Form {
 public:
  Button ButtonDrukuj{this, "ButtonDrukuj"};
  std::string* log = nullptr;
  TFormRaport() : Form("TFormRaport") {
    ButtonDrukuj.OnClick = [this](Component*) { *log += "raport;"; };
  }
};

class TFormDialog : public Form {
 public:
  Edit EditB{this, "EditB"};
  Button ButtonOK{this, "ButtonOK"};
  Button ButtonRaport{this, "ButtonRaport"};
  std::unique_ptr<TFormRaport> raport;
  std::string* log = nullptr;
  TFormDialog() : Form("TFormDialog") {
    ButtonOK.SetModalResult(mrOk);
    ButtonRaport.OnClick = [this](Component*) {
      raport = std::make_unique<TFormRaport>();
      raport->log = log;
      raport->SetVisible(true);
    };
  }
};

class TFormGlowny : public Form {
 public:
  MainMenu Menu1{this, "MainMenu1"};
  MenuItem Plik{&Menu1, "Plik", "Plik"};
  MenuItem Zapisz{&Plik, "Zapisz", "Zapisz"};
  Edit EditA{this, "EditA"};
  Edit EditIter{this, "EditIter"};
  UpDown UpDownIter{this, "UpDownIter"};
  CheckBox CheckBoxA{this, "CheckBoxA"};
  ComboBox ComboBoxA{this, "ComboBoxA"};
  Button ButtonDialog{this, "ButtonDialog"};
  Button ButtonUkryty{this, "ButtonUkryty"};
  Button ButtonPlik{this, "ButtonPlik"};
  Button ButtonDrukuj{this, "ButtonDrukuj"};
  OpenDialog OpenDialog1{this, "OpenDialog1"};
  PopupMenu PopupMenu1{this, "PopupMenu1"};
  MenuItem MenuUsun{&PopupMenu1, "MenuUsun", "Usuń"};
  PaintBox PaintBoxA{this, "PaintBoxA"};
  std::string log;
  TFormGlowny() : Form("TFormGlowny") {
    ComboBoxA.Style = csDropDownList;
    ComboBoxA.Items().Add("Beton");
    ComboBoxA.Items().Add("Stal");
    ButtonUkryty.Hide();
    Plik.OnClick = [this](Component*) { log += "menu;"; };
    Zapisz.OnClick = [this](Component*) { log += "zapisz;"; };
    EditA.OnChange = [this](Component*) { log += "A=" + EditA.Text() + ";"; };
    EditA.OnKeyPress = [this](Component*, KeyChar& k) {
      if (k == U'\r') log += "enter;";
    };
    CheckBoxA.OnClick = [this](Component*) { log += CheckBoxA.Checked() ? "ch1;" : "ch0;"; };
    ComboBoxA.OnChange = [this](Component*) { log += "combo=" + ComboBoxA.Text() + ";"; };
    PaintBoxA.OnMouseDown = [this](Component*, MouseButton b, ShiftState s, int x, int y) {
      log += "down" + std::to_string(x) + "," + std::to_string(y) + (b == mbLeft ? "L" : "R") +
             ((s & ssShift) ? "S" : "") + ";";
    };
    OpenDialog1.DefaultExt = "txt";
    UpDownIter.Min = 2;
    UpDownIter.Max = 50;
    UpDownIter.SetAssociate(&EditIter);
    UpDownIter.SetPosition(10);
    UpDownIter.OnClick = [this](Component*, UDBtnType b) {
      log += (b == btNext ? "up" : "down") + EditIter.Text() + ";";
    };
    PaintBoxA.SetPopupMenu(&PopupMenu1);
    PopupMenu1.OnPopup = [this](Component*) { log += "popup;"; };
    MenuUsun.OnClick = [this](Component*) { log += "usun;"; };
    OnMouseWheel = [this](Component*, ShiftState, int delta, TPoint, bool& handled) {
      log += "wheel" + std::to_string(delta) + ";";
      handled = true;
    };
    ButtonPlik.OnClick = [this](Component*) {
      if (OpenDialog1.Execute())
        log += "plik=" + fs::path(OpenDialog1.FileName).filename().string() + " w " +
               fs::current_path().filename().string() + ";";
      else
        log += "bez pliku;";
    };
    ButtonDrukuj.OnClick = [this](Component*) {
      PrintDialog d;
      log += d.Execute() ? "drukuj;" : "nie drukuj;";
    };
    ButtonDialog.OnClick = [this](Component*) {
      TFormDialog d;
      d.log = &log;
      int r = d.ShowModal();
      log += "dialog" + std::to_string(r) + "=" + d.EditB.Text() + ";";
    };
  }
};

class ScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::path(QD6_TEST_WORK_DIR) / ("skrypt_" + n);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  fs::path Write(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p) << text;
    return p;
  }
  // Runs `program` headless in a child process driven by the script; the
  // child writes its log to <script>.<program>.log. Returns the exit code.
  pid_t Start(const fs::path& script, const std::string& program, const std::string& runId = "") {
    pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("QD6_UI", "headless", 1);
      ::setenv("QD6_SCRIPT", script.c_str(), 1);
      ::setenv("QD6_SCRIPT_TIMEOUT", "20", 1);
      if (runId.empty())
        ::unsetenv("QD6_SCRIPT_RUN");
      else
        ::setenv("QD6_SCRIPT_RUN", runId.c_str(), 1);
      std::freopen((script.string() + "." + program + ".err").c_str(), "w", stderr);
      Script::Reset();
      App().SetBackend(MakeHeadlessBackend());  // as a program starting afresh
      App().SetProgramName(program);
      int code = 0;
      {
        TFormGlowny f;
        App().SetMainForm(&f);
        App().Run();
        std::ofstream(script.string() + "." + program + ".log") << f.log;
      }
      std::fflush(stderr);
      std::_Exit(code);
    }
    return pid;
  }
  int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir_;
};

TEST_F(ScriptRun, DrivesFormsDialogsMenusAndMouse) {
  fs::path s = Write("droga.txt",
                     "# the whole road of the little program\n"
                     "set TFormGlowny.EditA 2,5\n"
                     "key TFormGlowny.EditA Enter\n"
                     "set TFormGlowny.CheckBoxA tak\n"
                     "choose TFormGlowny.ComboBoxA Stal\n"
                     "choose TFormGlowny.ComboBoxA 0\n"
                     "click TFormGlowny.Zapisz\n"
                     "mouse TFormGlowny.PaintBoxA down 10 20 shift\n"
                     "click TFormGlowny.ButtonDialog\n"
                     "type TFormDialog.EditB \"ab c\"\n"
                     "click TFormDialog.ButtonOK\n"
                     "click TFormGlowny.ButtonDialog\n"
                     "close TFormDialog\n"
                     "expect TFormGlowny.EditA 2,5\n"
                     "popup TFormGlowny.PaintBoxA 5 5\n"
                     "click TFormGlowny.MenuUsun\n"
                     "popup TFormGlowny.PaintBoxA 5 5\n"
                     "wheel TFormGlowny -120\n"
                     "click TFormGlowny.UpDownIter\n"
                     "click TFormGlowny.UpDownIter down\n"
                     "click TFormGlowny.UpDownIter down\n"
                     "set TFormGlowny.EditIter 3\n"
                     "click TFormGlowny.UpDownIter down\n"
                     "click TFormGlowny.UpDownIter down\n");
  EXPECT_EQ(Wait(Start(s, "proba")), 0) << Read(s.string() + ".proba.err");
  // The second popup closes without a choice: the next line is not one of
  // its items.
  EXPECT_EQ(Read(s.string() + ".proba.log"),
            "A=2,5;enter;ch1;combo=Stal;combo=Beton;menu;zapisz;down10,20LS;dialog1=ab c;dialog2=;"
            "down5,5R;popup;usun;down5,5R;popup;wheel-120;"
            // the arrows start from what the edit shows and stop at Min
            "up11;down10;down9;down2;down2;");
}

// While a modal dialog waits, the script may act on a window the dialog
// opened beside it without waiting, and close it; the dialog's OK ends it.
TEST_F(ScriptRun, AWindowOpenedOverAWaitingDialogTakesItsLines) {
  fs::path s = Write("raport.txt",
                     "click TFormGlowny.ButtonDialog\n"
                     "click TFormDialog.ButtonRaport\n"
                     "click TFormRaport.ButtonDrukuj\n"
                     "close TFormRaport\n"
                     "click TFormDialog.ButtonOK\n");
  EXPECT_EQ(Wait(Start(s, "proba")), 0) << Read(s.string() + ".proba.err");
  EXPECT_EQ(Read(s.string() + ".proba.log"), "raport;dialog1=;");
  // Closed, it is no longer there to act on.
  fs::path z = Write("zamkniety.txt",
                     "click TFormGlowny.ButtonDialog\n"
                     "click TFormDialog.ButtonRaport\n"
                     "close TFormRaport\n"
                     "click TFormRaport.ButtonDrukuj\n");
  EXPECT_EQ(Wait(Start(z, "proba")), 3);
  EXPECT_NE(Read(z.string() + ".proba.err").find("TFormRaport"), std::string::npos) << Read(z.string() + ".proba.err");
}

// A program's own loop: its windows' canvases keep no drawn operations
// (no one reads them, and a picture of many elements repainted would pile
// them up), the pixels set are still read back, and the keeping comes back
// when the loop ends.
TEST_F(ScriptRun, ItsLoopKeepsNoDrawnOperations) {
  const fs::path wynik = dir_ / "operacje.txt";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::unsetenv("QD6_SCRIPT");
    Script::Reset();
    App().SetBackend(MakeHeadlessBackend());
    std::string log;
    {
      TFormGlowny f;
      auto rysuj = [&f](std::string& o) {
        Canvas& c = f.PaintBoxA.Canvas();
        for (int i = 0; i < 1000; ++i) {
          c.MoveTo(i % 50, 0);
          c.LineTo(i % 50, 40);
        }
        c.TextOut(1, 1, "Mapa");
        c.SetPixel(7, 9, clRed);
        auto& r = dynamic_cast<RecordingCanvas&>(c);
        o += std::to_string(r.Ops().size()) + "," + (r.GetPixel(7, 9) == ColorToRGB(clRed) ? "red" : "other") + ";";
      };
      f.OnShow = [&](Component*) { rysuj(log); };
      App().SetMainForm(&f);
      App().Run();
      rysuj(log);  // after the loop: kept again
    }
    std::ofstream(wynik) << log;
    std::_Exit(0);
  }
  ASSERT_EQ(Wait(pid), 0);
  // In the loop none of the 2,002 operations is kept; after it all are.
  EXPECT_EQ(Read(wynik), "0,red;2002,red;");
}

TEST_F(ScriptRun, ErrorsEndTheRunWithCode3) {
  struct P {
    const char* name;
    const char* script;
    const char* message;  // a part of what stderr must say
  };
  const P cases[] = {
      {"no such control", "click TFormGlowny.ButtonLicz\n", "ButtonLicz"},
      {"no such form", "click TFormInny.ButtonOK\n", "TFormInny"},
      {"hidden control", "click TFormGlowny.ButtonUkryty\n", "ButtonUkryty"},
      {"dialog left waiting", "click TFormGlowny.ButtonDialog\n", "TFormDialog"},
      {"another form while a dialog waits", "click TFormGlowny.ButtonDialog\nset TFormGlowny.EditA 1\n",
       "TFormDialog"},
      {"answer with no message", "answer \"Zapisać?\" Tak\n", "Zapisać?"},
      {"bad item", "choose TFormGlowny.ComboBoxA Drewno\n", "Drewno"},
  };
  int i = 0;
  for (const P& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path s = Write("blad" + std::to_string(i++) + ".txt", c.script);
    EXPECT_EQ(Wait(Start(s, "proba")), 3);
    std::string err = Read(s.string() + ".proba.err");
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_NE(err.find(s.string()), std::string::npos) << "the script is named: " << err;
  }
}

TEST_F(ScriptRun, ProgramsTakeTheirOwnSectionsInOrder) {
  // Two programs of one run share the script; B's line lies between two of
  // A's, so A must wait for B.
  fs::path s = Write("dwa.txt",
                     "program ProgA\n"
                     "set TFormGlowny.EditA a1\n"
                     "program ProgB.exe\n"
                     "set TFormGlowny.EditA b1\n"
                     "program ProgA\n"
                     "set TFormGlowny.EditA a2\n"
                     "program ProgB\n"
                     "set TFormGlowny.EditA b2\n");
  std::string run = "test-" + std::to_string(::getpid());
  pid_t a = Start(s, "ProgA", run);
  pid_t b = Start(s, "ProgB", run);
  EXPECT_EQ(Wait(a), 0) << Read(s.string() + ".ProgA.err");
  EXPECT_EQ(Wait(b), 0) << Read(s.string() + ".ProgB.err");
  EXPECT_EQ(Read(s.string() + ".ProgA.log"), "A=a1;A=a2;");
  EXPECT_EQ(Read(s.string() + ".ProgB.log"), "A=b1;A=b2;");
  // The shared progress file lists the lines in the order they were done.
  std::string pos = Read(s.string() + ".pos");
  EXPECT_EQ(pos, "run " + run + "\n2\n4\n6\n8\n");
}

TEST_F(ScriptRun, FileAndPrintDialogs) {
  fs::create_directories(dir_ / "dane");
  fs::path s = Write("pliki.txt",
                     "click TFormGlowny.ButtonPlik\n"
                     "file TFormGlowny.OpenDialog1 " + (dir_ / "dane" / "wezly").string() + "\n"
                     "click TFormGlowny.ButtonPlik\n"
                     "file TFormGlowny.OpenDialog1 cancel\n"
                     "click TFormGlowny.ButtonDrukuj\n"
                     "print cancel\n"
                     "click TFormGlowny.ButtonDrukuj\n"
                     "print ok\n");
  EXPECT_EQ(Wait(Start(s, "proba")), 0) << Read(s.string() + ".proba.err");
  // The default extension is added and the file's folder becomes current.
  EXPECT_EQ(Read(s.string() + ".proba.log"), "plik=wezly.txt w dane;bez pliku;nie drukuj;drukuj;");
}

TEST_F(ScriptRun, ALaterRunStartsAfresh) {
  fs::path s = Write("znowu.txt", "set TFormGlowny.EditA x\n");
  EXPECT_EQ(Wait(Start(s, "proba")), 0);
  EXPECT_EQ(Wait(Start(s, "proba")), 0) << "a new run (no QD6_SCRIPT_RUN) reads the script from its start";
  EXPECT_EQ(Read(s.string() + ".proba.log"), "A=x;");
}

}  // namespace
