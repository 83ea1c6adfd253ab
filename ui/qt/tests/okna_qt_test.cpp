// The Qt backend on Qt's offscreen platform: real widgets for the models,
// user actions into the models' events, canvases that keep their drawing.
#include "ui/qt/okna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>

#include "ui/qt/canvas_app.h"
#include "ui/menu.h"
#include "ui/skrypt.h"

using namespace ui;

namespace {

// Windows need the one application object of the process to be a
// QApplication: made before any test draws.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ui::qt::EnsureWidgetApplication(); }
};
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class QtBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::unsetenv("QD6_SCRIPT");
    Script::Reset();
    App().SetBackend(ui::qt::MakeQtBackend());
    ASSERT_STREQ(App().GetBackend().Name(), "qt");
  }
  void TearDown() override {
    App().ModalHandler = nullptr;
    App().SetBackend(MakeHeadlessBackend());
  }
};

class TFormWszystko : public Form {
 public:
  PaintBox PaintBox1{this, "PaintBox1"};
  Edit EditA{this, "EditA"};
  CheckBox CheckBoxA{this, "CheckBoxA"};
  ComboBox ComboBoxA{this, "ComboBoxA"};
  ListBox ListBoxA{this, "ListBoxA"};
  PageControl PageControl1{this, "PageControl1"};
  TabSheet TabSheet1{&PageControl1, "TabSheet1"};
  TabSheet TabSheet2{&PageControl1, "TabSheet2"};
  Button ButtonOK{this, "ButtonOK"};
  Button ButtonLicz{&TabSheet1, "ButtonLicz"};
  std::string log;
  int paints = 0;

  TFormWszystko() : Form("TFormWszystko") {
    SetClientSize(420, 300);
    SetColor(RGB(200, 200, 200));
    PaintBox1.SetBounds(10, 10, 100, 80);
    PaintBox1.SetColor(clWhite);
    EditA.SetBounds(120, 10, 100, 21);
    CheckBoxA.SetBounds(120, 40, 100, 17);
    CheckBoxA.SetCaption("Stal");
    ComboBoxA.SetBounds(230, 10, 100, 21);
    ComboBoxA.Style = csDropDownList;
    ComboBoxA.Items().Add("Beton");
    ComboBoxA.Items().Add("Stal");
    ListBoxA.SetBounds(230, 40, 100, 60);
    ListBoxA.Items().Add("1");
    ListBoxA.Items().Add("2");
    PageControl1.SetBounds(10, 110, 300, 120);
    TabSheet1.SetCaption("Dane");
    TabSheet2.SetCaption("Wyniki");
    ButtonLicz.SetBounds(10, 10, 75, 25);
    ButtonLicz.SetCaption("Licz");
    ButtonOK.SetBounds(330, 260, 75, 25);
    ButtonOK.SetCaption("OK");
    ButtonOK.OnClick = [this](Component*) { log += "OK;"; };
    ButtonLicz.OnClick = [this](Component*) { log += "Licz;"; };
    EditA.OnKeyPress = [this](Component*, KeyChar& k) {
      log += "key;";
      if (k == U'.') k = U',';
      if (k == U'x') k = 0;
    };
    EditA.OnChange = [this](Component*) { log += "change;"; };
    CheckBoxA.OnClick = [this](Component*) { log += "check;"; };
    PaintBox1.OnPaint = [this](Component*) {
      ++paints;
      ui::Canvas& c = PaintBox1.Canvas();
      c.Brush.Color = clBlue;
      c.FillRect(Rect(0, 0, 50, 80));
    };
  }
};

QWidget* W(Control& c) {
  QWidget* w = ui::qt::WidgetOf(c);
  EXPECT_NE(w, nullptr) << c.Name();
  return w;
}

// A left click at p (the middle of the widget by default).
void Click(QWidget* w, QPointF p = {-1, -1}) {
  if (p.x() < 0) p = QPointF(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QCoreApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    int key = ch.isLetterOrNumber() ? ch.toUpper().unicode() : 0;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(w, &down);
    QCoreApplication::sendEvent(w, &up);
  }
}

TEST_F(QtBackendTest, AFormBecomesWidgetsAndUserActionsReachItsHandlers) {
  TFormWszystko f;
  f.Show();
  App().ProcessMessages();
  // One widget per control, at its place.
  auto* edit = qobject_cast<QLineEdit*>(W(f.EditA));
  auto* check = qobject_cast<QCheckBox*>(W(f.CheckBoxA));
  auto* combo = qobject_cast<QComboBox*>(W(f.ComboBoxA));
  auto* list = qobject_cast<QListWidget*>(W(f.ListBoxA));
  auto* tabs = qobject_cast<QTabWidget*>(W(f.PageControl1));
  auto* ok = qobject_cast<QPushButton*>(W(f.ButtonOK));
  ASSERT_TRUE(edit && check && combo && list && tabs && ok);
  ASSERT_NE(W(f.PaintBox1), nullptr);
  EXPECT_EQ(ok->geometry(), QRect(330, 260, 75, 25));
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Wyniki");

  Click(ok);
  EXPECT_EQ(f.log, "OK;");
  Click(W(f.ButtonLicz));
  EXPECT_EQ(f.log, "OK;Licz;") << "a button on a tab page";

  f.log.clear();
  edit->setFocus();
  Type(edit, "2.5x");
  EXPECT_EQ(f.EditA.Text(), "2,5") << "the handler replaced '.' and swallowed 'x'";
  EXPECT_EQ(edit->text(), "2,5");
  EXPECT_EQ(f.log, "key;change;key;change;key;change;key;");

  f.log.clear();
  Click(check, QPointF(6, 8));  // on the box itself
  EXPECT_TRUE(f.CheckBoxA.Checked());
  EXPECT_EQ(f.log, "check;");

  // A user's choices in the lists and tabs.
  f.log.clear();
  std::string choices;
  f.ComboBoxA.OnChange = [&](Component*) { choices += "combo" + std::to_string(f.ComboBoxA.ItemIndex()) + ";"; };
  f.ListBoxA.OnClick = [&](Component*) { choices += "list" + std::to_string(f.ListBoxA.ItemIndex()) + ";"; };
  f.PageControl1.OnChange = [&](Component*) { choices += "page" + std::to_string(f.PageControl1.ActivePageIndex()) + ";"; };
  emit combo->activated(1);
  emit list->itemClicked(list->item(0));
  tabs->setCurrentIndex(1);
  EXPECT_EQ(choices, "combo1;list0;page1;");
  EXPECT_EQ(f.ComboBoxA.Text(), "Stal");
  f.PageControl1.SetActivePage(&f.TabSheet1);
  App().ProcessMessages();
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(choices, "combo1;list0;page1;") << "setting the page from the program fires nothing";

  // Model changes reach the widgets.
  f.ComboBoxA.SetItemIndex(1);
  f.ListBoxA.Items().Add("3");
  f.PageControl1.SetActivePage(&f.TabSheet2);
  f.EditA.SetText("7");
  f.ButtonOK.SetCaption("Zamknij");
  App().ProcessMessages();
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(edit->text(), "7");
  EXPECT_EQ(ok->text(), "Zamknij");
  f.Hide();
}

TEST_F(QtBackendTest, CanvasKeepsDrawingOutsideOnPaintUntilInvalidated) {
  TFormWszystko f;
  f.Show();
  App().ProcessMessages();
  QImage before = ui::qt::RenderForm(f);
  ASSERT_FALSE(before.isNull());
  EXPECT_GE(f.paints, 1);
  // OnPaint filled the left half blue; the rest is the white background.
  EXPECT_EQ(before.pixelColor(10 + 20, 10 + 40), QColor(0, 0, 255));
  EXPECT_EQ(before.pixelColor(10 + 80, 10 + 40), QColor(255, 255, 255));

  // A red line drawn outside OnPaint shows and survives a plain repaint.
  Canvas& c = f.PaintBox1.Canvas();
  c.Pen.Color = clRed;
  c.MoveTo(60, 5);
  c.LineTo(60, 60);
  W(f.PaintBox1)->repaint();
  QImage after = ui::qt::RenderForm(f);
  EXPECT_EQ(after.pixelColor(10 + 60, 10 + 30), QColor(255, 0, 0));
  int paints = f.paints;

  // Invalidate: the background again and OnPaint anew, so the line is gone.
  f.PaintBox1.Invalidate();
  App().ProcessMessages();
  QImage again = ui::qt::RenderForm(f);
  EXPECT_GT(f.paints, paints);
  EXPECT_EQ(again.pixelColor(10 + 60, 10 + 30), QColor(255, 255, 255));
  f.Hide();
}

TEST_F(QtBackendTest, MainMenuItemsRunTheirHandlers) {
  Form f("TFormMenu");
  MainMenu menu(&f, "MainMenu1");
  MenuItem plik(&menu, "Plik", "&Plik");
  MenuItem zapisz(&plik, "Zapisz", "Zapisz");
  MenuItem ukryta(&plik, "Ukryta", "Ukryta");
  ukryta.SetVisible(false);
  std::string log;
  plik.OnClick = [&](Component*) { log += "plik;"; };
  zapisz.OnClick = [&](Component*) { log += "zapisz;"; };
  f.SetClientSize(200, 100);
  f.Show();
  App().ProcessMessages();
  QWidget* window = W(f)->window();
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  QMenu* sub = bar->actions()[0]->menu();
  ASSERT_NE(sub, nullptr);
  ASSERT_EQ(sub->actions().size(), 1) << "hidden items are left out";
  EXPECT_EQ(sub->actions()[0]->text(), "Zapisz");
  emit sub->aboutToShow();
  sub->actions()[0]->trigger();
  EXPECT_EQ(log, "plik;zapisz;");
  // A new item appears in the menu.
  plik.Add("Drukuj", "Drukuj");
  App().ProcessMessages();
  EXPECT_EQ(window->findChild<QMenuBar*>()->actions()[0]->menu()->actions().size(), 2);
  f.Hide();
}

class TFormPytanie : public Form {
 public:
  Button ButtonTak{this, "ButtonTak"};
  Button ButtonNie{this, "ButtonNie"};
  int activations = 0;
  TFormPytanie() : Form("TFormPytanie") {
    SetClientSize(200, 60);
    ButtonTak.SetBounds(10, 20, 75, 25);
    ButtonTak.SetModalResult(mrOk);
    ButtonNie.SetBounds(100, 20, 75, 25);
    ButtonNie.SetModalResult(mrAbort);
    OnActivate = [this](Component*) {
      ++activations;
      SetModalResult(mrOk);  // discarded: set during activation
    };
  }
};

TEST_F(QtBackendTest, ModalDialogEndsWithTheButtonsResult) {
  TFormPytanie f;
  App().ModalHandler = [](Form& form) {
    auto& p = static_cast<TFormPytanie&>(form);
    EXPECT_EQ(p.GetModalResult(), mrNone);
    Click(W(p.ButtonNie));
  };
  EXPECT_EQ(f.ShowModal(), mrAbort);
  EXPECT_EQ(f.activations, 1);
}

}  // namespace
