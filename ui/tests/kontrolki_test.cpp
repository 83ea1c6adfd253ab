// The control and form models on the headless backend: which setters fire
// events, exclusive groups, the modal result and the keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/dialogi.h"
#include "ui/menu.h"
#include "ui/skrypt.h"

using namespace ui;

namespace {

class UiModel : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QD6_UI", "headless", 1);
    ::unsetenv("QD6_SCRIPT");
    Script::Reset();
  }
  void TearDown() override {
    App().ModalHandler = nullptr;
    App().OnException = nullptr;
  }
};

// A form with one control of each kind the rule is about.
class TFormProba : public Form {
 public:
  Edit EditA{this, "EditA"};
  Memo MemoA{this, "MemoA"};
  CheckBox CheckBoxA{this, "CheckBoxA"};
  ComboBox ComboBoxA{this, "ComboBoxA"};
  ListBox ListBoxA{this, "ListBoxA"};
  RadioGroup RadioGroupA{this, "RadioGroupA"};
  UpDown UpDownA{this, "UpDownA"};
  Edit EditUpDown{this, "EditUpDown"};
  std::string log;

  TFormProba() : Form("TFormProba") {
    auto note = [this](const char* what) { return [this, what](Component*) { log += what; log += ';'; }; };
    EditA.OnChange = note("EditA.Change");
    MemoA.OnChange = note("MemoA.Change");
    CheckBoxA.OnClick = note("CheckBoxA.Click");
    ComboBoxA.OnChange = note("ComboBoxA.Change");
    ComboBoxA.OnClick = note("ComboBoxA.Click");
    ListBoxA.OnClick = note("ListBoxA.Click");
    RadioGroupA.OnClick = note("RadioGroupA.Click");
    EditUpDown.OnChange = note("EditUpDown.Change");
    for (auto* s : {&ComboBoxA.Items(), &ListBoxA.Items(), &RadioGroupA.Items()}) {
      s->Add("jeden");
      s->Add("dwa");
    }
    UpDownA.Max = 10;
    UpDownA.SetAssociate(&EditUpDown);
    log.clear();
  }
};

TEST_F(UiModel, SetterFiresOnlyWhatTheRuleSays) {
  TFormProba f;
  struct P {
    const char* name;
    std::function<void(TFormProba&)> act;
    const char* log;
  };
  const P cases[] = {
      {"edit text differs", [](TFormProba& f) { f.EditA.SetText("2,5"); }, "EditA.Change;"},
      {"edit text same", [](TFormProba& f) { f.EditA.SetText("2,5"); }, ""},
      {"memo text", [](TFormProba& f) { f.MemoA.SetText("a\r\nb"); }, "MemoA.Change;"},
      {"checked changes", [](TFormProba& f) { f.CheckBoxA.SetChecked(true); }, "CheckBoxA.Click;"},
      {"checked same", [](TFormProba& f) { f.CheckBoxA.SetChecked(true); }, ""},
      {"combo item index", [](TFormProba& f) { f.ComboBoxA.SetItemIndex(1); }, ""},
      {"list item index", [](TFormProba& f) { f.ListBoxA.SetItemIndex(1); }, ""},
      {"radio group item index", [](TFormProba& f) { f.RadioGroupA.SetItemIndex(1); }, ""},
      // The up-down writes its edit, and the edit reports its change.
      {"up-down position", [](TFormProba& f) { f.UpDownA.SetPosition(3); }, "EditUpDown.Change;"},
      // User actions fire what a user causes.
      {"user picks combo item", [](TFormProba& f) { f.ComboBoxA.UserSelect(1); }, "ComboBoxA.Click;ComboBoxA.Change;"},
      {"user clicks check box", [](TFormProba& f) { f.CheckBoxA.Click(); }, "CheckBoxA.Click;"},
      {"checked back", [](TFormProba& f) { f.CheckBoxA.SetChecked(true); }, "CheckBoxA.Click;"},
      {"user picks list item", [](TFormProba& f) { f.ListBoxA.UserSelect(0); }, "ListBoxA.Click;"},
  };
  for (const P& c : cases) {
    SCOPED_TRACE(c.name);
    f.log.clear();
    c.act(f);
    EXPECT_EQ(f.log, c.log);
  }
  EXPECT_EQ(f.ComboBoxA.Text(), "dwa");
  EXPECT_EQ(f.MemoA.Lines().Count(), 2);
  EXPECT_EQ(f.EditUpDown.Text(), "3");
}

TEST_F(UiModel, RadioButtonsExclusiveWithinTheirParent) {
  Form f("TFormRadio");
  GroupBox g1(&f, "GroupBox1"), g2(&f, "GroupBox2");
  RadioButton a(&g1, "A"), b(&g1, "B"), c(&g2, "C");
  int clicksA = 0, clicksB = 0;
  a.OnClick = [&](Component*) { ++clicksA; };
  b.OnClick = [&](Component*) { ++clicksB; };
  a.SetChecked(true);
  c.SetChecked(true);
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked()) << "B unchecks A under the same parent";
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(c.Checked()) << "another parent is another group";
  EXPECT_EQ(clicksA, 1) << "being unchecked fires nothing";
  EXPECT_EQ(clicksB, 1);
  b.Click();  // clicking the checked one changes nothing
  EXPECT_EQ(clicksB, 1);
  a.Click();
  EXPECT_TRUE(a.Checked());
  EXPECT_FALSE(b.Checked());
}

TEST_F(UiModel, SpeedButtonGroups) {
  Form f("TFormSpeed");
  Panel p(&f, "Panel1");
  SpeedButton a(&p, "A"), b(&p, "B"), c(&p, "C"), plain(&p, "Plain");
  for (auto* s : {&a, &b}) s->SetGroupIndex(1);
  c.SetGroupIndex(2);
  c.SetAllowAllUp(true);

  a.SetDown(true);
  b.Click();
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down()) << "pressing one releases the others of its group";
  b.Click();
  EXPECT_TRUE(b.Down()) << "without AllowAllUp the last pressed stays down";
  b.SetDown(false);
  EXPECT_TRUE(b.Down());

  c.Click();
  EXPECT_TRUE(c.Down());
  EXPECT_TRUE(b.Down()) << "group 2 does not touch group 1";
  c.Click();
  EXPECT_FALSE(c.Down()) << "AllowAllUp lets it come up";

  plain.SetDown(true);
  EXPECT_FALSE(plain.Down()) << "group 0 never stays down";
  int clicks = 0;
  plain.OnClick = [&](Component*) { ++clicks; };
  plain.Click();
  EXPECT_EQ(clicks, 1);
}

class TFormModal : public Form {
 public:
  Button ButtonOK{this, "ButtonOK"};
  Button ButtonAnuluj{this, "ButtonAnuluj"};
  int activations = 0;
  int resultOnActivate = mrNone;
  TFormModal() : Form("TFormModal") {
    ButtonOK.SetModalResult(mrOk);
    ButtonOK.SetDefault(true);
    ButtonAnuluj.SetModalResult(mrAbort);
    ButtonAnuluj.SetCancel(true);
    OnActivate = [this](Component*) {
      ++activations;
      if (resultOnActivate) SetModalResult(resultOnActivate);
    };
  }
};

TEST_F(UiModel, ShowModalResults) {
  struct P {
    const char* name;
    std::function<void(TFormModal&)> act;
    int result;
  };
  const P cases[] = {
      {"OK button", [](TFormModal& f) { f.ButtonOK.Click(); }, mrOk},
      {"Abort button", [](TFormModal& f) { f.ButtonAnuluj.Click(); }, mrAbort},
      {"close box", [](TFormModal& f) { f.CloseByUser(); }, mrCancel},
      {"nothing done: as the close box", [](TFormModal&) {}, mrCancel},
      {"Enter: default button", [](TFormModal& f) { f.PressKey(f.ActiveControl(), VK_RETURN, 0, U'\r'); }, mrOk},
      {"Escape: cancel button", [](TFormModal& f) { f.PressKey(nullptr, VK_ESCAPE, 0, 27); }, mrAbort},
  };
  for (const P& c : cases) {
    SCOPED_TRACE(c.name);
    TFormModal f;
    App().ModalHandler = [&](Form& form) { c.act(static_cast<TFormModal&>(form)); };
    EXPECT_EQ(f.ShowModal(), c.result);
    EXPECT_FALSE(f.Visible());
  }
}

TEST_F(UiModel, ModalResultSetDuringActivationIsDiscarded) {
  TFormModal f;
  f.resultOnActivate = mrOk;
  bool sawResult = true;
  App().ModalHandler = [&](Form& form) {
    sawResult = form.GetModalResult() != mrNone;
    static_cast<TFormModal&>(form).ButtonAnuluj.Click();
  };
  EXPECT_EQ(f.ShowModal(), mrAbort);
  EXPECT_FALSE(sawResult) << "the form did not end on the result set by OnActivate";
}

TEST_F(UiModel, OnActivateAgainWhenTheFormRegainsFocus) {
  TFormModal main;
  main.Show();
  EXPECT_EQ(main.activations, 1);
  {
    TFormModal dialog;
    App().ModalHandler = [](Form& form) { static_cast<TFormModal&>(form).ButtonOK.Click(); };
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(dialog.activations, 1);
  }
  EXPECT_EQ(main.activations, 2) << "the main form became active again";
  EXPECT_EQ(App().ActiveForm(), &main);
  main.Hide();
}

TEST_F(UiModel, CloseQueryAndOnCloseCanKeepAModalFormOpen) {
  TFormModal f;
  int queries = 0;
  f.OnCloseQuery = [&](Component*, bool& can) { can = ++queries > 1; };
  int rounds = 0;
  App().ModalHandler = [&](Form& form) {
    ++rounds;
    static_cast<TFormModal&>(form).ButtonOK.Click();
  };
  // The first OK is refused by OnCloseQuery: the form stays and waits for
  // the next action, and the second OK closes it.
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(queries, 2);
  EXPECT_EQ(rounds, 2);
  // OnClose with caNone keeps it open as well.
  TFormModal g;
  int closes = 0;
  g.OnClose = [&](Component*, CloseAction& a) {
    if (++closes == 1) a = caNone;
  };
  App().ModalHandler = [](Form& form) { static_cast<TFormModal&>(form).ButtonAnuluj.Click(); };
  EXPECT_EQ(g.ShowModal(), mrAbort);
  EXPECT_EQ(closes, 2);
}

class TFormKlawisze : public Form {
 public:
  Edit EditA{this, "EditA"};
  Memo MemoA{this, "MemoA"};
  Button ButtonOK{this, "ButtonOK"};
  std::string log;
  TFormKlawisze() : Form("TFormKlawisze") {
    ButtonOK.SetDefault(true);
    ButtonOK.OnClick = [this](Component*) { log += "OK;"; };
    EditA.OnKeyPress = [](Component*, KeyChar& k) {
      if (k == U'.') k = U',';  // a replaced key
      if (k == U'x') k = 0;     // a swallowed key
    };
  }
};

TEST_F(UiModel, KeyPressReplacesOrSwallowsTheKeyAndEnterClicksTheDefaultButton) {
  TFormKlawisze f;
  f.Show();
  f.EditA.SetFocus();
  for (KeyChar c : std::u32string(U"2.5x")) f.PressKey(&f.EditA, 0, 0, c);
  EXPECT_EQ(f.EditA.Text(), "2,5");
  f.PressKey(&f.EditA, VK_BACK, 0, 8);
  EXPECT_EQ(f.EditA.Text(), "2,");
  f.PressKey(&f.EditA, VK_RETURN, 0, U'\r');
  EXPECT_EQ(f.log, "OK;");
  // A memo keeps Enter for itself.
  f.MemoA.SetFocus();
  f.PressKey(&f.MemoA, 'A', 0, U'a');
  f.PressKey(&f.MemoA, VK_RETURN, 0, U'\r');
  f.PressKey(&f.MemoA, 'B', 0, U'b');
  EXPECT_EQ(f.log, "OK;");
  EXPECT_EQ(f.MemoA.Lines().Count(), 2);
  EXPECT_EQ(f.MemoA.Text(), "a\r\nb");
  f.Hide();
}

TEST_F(UiModel, KeyPreviewSeesKeysFirst) {
  TFormKlawisze f;
  f.KeyPreview = true;
  std::string order;
  f.OnKeyDown = [&](Component*, Word& k, ShiftState) {
    order += "formdown;";
    if (k == VK_F2) k = 0;
  };
  f.OnKeyPress = [&](Component*, KeyChar& k) {
    order += "form;";
    if (k == U'q') k = 0;
  };
  f.EditA.OnKeyDown = [&](Component*, Word&, ShiftState) { order += "editdown;"; };
  f.PressKey(&f.EditA, 'Q', 0, U'q');
  EXPECT_EQ(order, "formdown;editdown;form;");
  EXPECT_EQ(f.EditA.Text(), "") << "the form swallowed it";
  order.clear();
  f.PressKey(&f.EditA, VK_F2, 0, 0);
  EXPECT_EQ(order, "formdown;") << "a key down swallowed by the preview does not reach the edit";
}

TEST_F(UiModel, ExceptionInAHandlerIsShownAsBladAndTheProgramGoesOn) {
  Form f("TFormWyjatek");
  Button b(&f, "Button1");
  b.OnClick = [](Component*) { throw std::runtime_error("Dzielenie przez zero"); };
  std::string caption, lines;
  App().ModalHandler = [&](Form& m) {
    MessageDescription d;
    ASSERT_TRUE(m.DescribeMessage(d));
    caption = d.Caption;
    for (auto& l : d.Lines) lines += l;
    d.Buttons.at(0)->Click();
  };
  b.Click();
  EXPECT_EQ(caption, "BŁĄD");
  EXPECT_EQ(lines, "Dzielenie przez zero");
  // A program may put its own message dialog in place.
  std::string own;
  App().OnException = [&](const std::string& t) { own = t; };
  b.Click();
  EXPECT_EQ(own, "Dzielenie przez zero");
}

TEST_F(UiModel, MenuItemsCheckRadioAndClick) {
  Form f("TFormMenu");
  MainMenu menu(&f, "MainMenu1");
  MenuItem widok(&menu, "Widok", "Widok");
  MenuItem a(&widok, "WidokXY", "XY"), b(&widok, "WidokXZ", "XZ"), sep(&widok, "N1", "-");
  EXPECT_EQ(f.Menu, &menu);
  for (auto* m : {&a, &b}) {
    m->SetRadioItem(true);
    m->SetGroupIndex(3);
    m->AutoCheck = true;
  }
  int clicks = 0;
  b.OnClick = [&](Component*) { ++clicks; };
  a.SetChecked(true);
  b.Click();
  EXPECT_TRUE(b.Checked());
  EXPECT_FALSE(a.Checked());
  EXPECT_EQ(clicks, 1);
  b.SetEnabled(false);
  b.Click();
  EXPECT_EQ(clicks, 1) << "a disabled item does nothing";
  EXPECT_TRUE(sep.IsSeparator());
  EXPECT_EQ(menu.Find("WidokXZ"), &b);
  EXPECT_EQ(f.FindNamed("WidokXZ"), &b);
  // Items made at run time belong to their parent.
  MenuItem* n = widok.Add("Nowa", "Nowa");
  EXPECT_EQ(widok.Count(), 4);
  EXPECT_EQ(n->MenuIndex(), 3);
  widok.Delete(3);
  EXPECT_EQ(widok.Count(), 3);
}

TEST_F(UiModel, PageControlAndPaintBoxCanvas) {
  Form f("TFormStrony");
  PageControl pc(&f, "PageControl1");
  TabSheet t1(&pc, "TabSheet1"), t2(&pc, "TabSheet2");
  t2.SetCaption("Druga");
  int shows = 0, changes = 0;
  t2.OnShow = [&](Component*) { ++shows; };
  pc.OnChange = [&](Component*) { ++changes; };
  EXPECT_EQ(pc.ActivePage(), &t1);
  pc.SetActivePage(&t2);
  EXPECT_EQ(changes, 0) << "setting the page fires nothing";
  EXPECT_EQ(shows, 1) << "the page was shown";
  pc.UserSelectPage(0);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(t2.Visible());

  // Drawing outside OnPaint is kept by the canvas; headless it records.
  PaintBox pb(&t1, "PaintBox1");
  pb.SetBounds(0, 0, 50, 40);
  pb.Canvas().Pen.Color = clRed;
  pb.Canvas().MoveTo(1, 1);
  pb.Canvas().LineTo(20, 10);
  auto* rec = dynamic_cast<RecordingCanvas*>(&pb.Canvas());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->Count(DrawKind::LineTo), 1u);
}

TEST_F(UiModel, AlignedChildrenFillTheirParent) {
  Form f("TFormAlign");
  f.SetBorderStyle(bsNone);
  f.SetBounds(0, 0, 300, 200);
  Panel top(&f, "Top"), client(&f, "Client");
  StatusBar status(&f, "StatusBar1");  // aligned to the bottom by itself
  top.SetHeight(30);
  top.SetAlign(alTop);
  client.SetAlign(alClient);
  EXPECT_EQ(top.BoundsRect(), Rect(0, 0, 300, 30));
  EXPECT_EQ(status.BoundsRect(), Rect(0, 181, 300, 200));
  EXPECT_EQ(client.BoundsRect(), Rect(0, 30, 300, 181));
  f.SetBounds(0, 0, 400, 250);
  EXPECT_EQ(client.BoundsRect(), Rect(0, 30, 400, 231));
}

TEST_F(UiModel, FileDialogMakesTheChosenFolderCurrent) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(QD6_TEST_WORK_DIR) / "ui_dialog" / "pod";
  fs::create_directories(dir);
  fs::path before = fs::current_path();
  Form f("TFormPliki");
  OpenDialog d(&f, "OpenDialog1");
  d.Filter = "Podkład .DXF|*.dxf|Pliki tekstowe|*.txt;*.lst";
  d.DefaultExt = "txt";
  auto entries = d.FilterEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].Patterns, (std::vector<std::string>{"*.txt", "*.lst"}));
  App().DialogHandler = [&](CommonDialog& c) {
    static_cast<OpenDialog&>(c).Accept((dir / "dane").string());
    return true;
  };
  EXPECT_TRUE(d.Execute());
  App().DialogHandler = nullptr;
  EXPECT_EQ(d.FileName, (dir / "dane.txt").string());
  EXPECT_EQ(fs::current_path(), dir);
  fs::current_path(before);
}

}  // namespace

namespace {

TEST_F(UiModel, TimersTickWhenDueAndNotWhenDisabled) {
  Form f("TFormZegar");
  Timer t(&f, "Timer1");
  int ticks = 0;
  t.OnTimer = [&](Component*) { ++ticks; };
  t.SetInterval(5);
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
  while (std::chrono::steady_clock::now() < until) App().ProcessMessages();
  EXPECT_GE(ticks, 2);
  t.SetEnabled(false);
  int before = ticks;
  until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
  while (std::chrono::steady_clock::now() < until) App().ProcessMessages();
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(f.FindNamed("Timer1"), &t);
}

TEST_F(UiModel, ScreenCursorAndLabelAutoSize) {
  Screen().SetCursor(crHourGlass);
  EXPECT_EQ(Screen().GetCursor(), crHourGlass);
  Screen().SetCursor(crDefault);
  Form f("TFormEtykieta");
  Label l(&f, "Label1");
  l.SetLeft(100);
  l.SetCaption("Węzeł");  // 5 characters of the headless 6-pixel font
  EXPECT_EQ(l.Width(), 30);
  EXPECT_EQ(l.Height(), 13);
  l.SetAlignment(taRightJustify);
  l.SetCaption("Węzeł 12");  // the right edge stays at 130
  EXPECT_EQ(l.Left() + l.Width(), 130);
}

}  // namespace
