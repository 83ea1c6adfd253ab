#pragma once
// The results window of the RC member calculator ("Wymiarowanie pręta
// żelbetowego - Wyniki obliczeń"): the picture of the member's
// reinforcement, its two views, the read-out at the cursor, the printout on
// the shared page and the clipboard; a double click on the member picks a
// section and opens its limit-state report (TForm8), up to 26 at a time.
// TForm8 is that report window.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "results/design/kalkulator/rysunek_wynikow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {
struct Wyniki;
}

namespace qd6::zelbet {

class TForm8 : public ui::Form {
 public:
  ui::Panel Panel1{this, "Panel1"};
  ui::Image Image1{&Panel1, "Image1"};
  ui::SpeedButton SpeedButton1{&Panel1, "SpeedButton1"};
  ui::SpeedButton SpeedButton2{&Panel1, "SpeedButton2"};
  ui::Label Label1{&Panel1, "Label1"};
  ui::SpinEdit SpinEdit1{&Panel1, "SpinEdit1"};
  ui::PopupMenu PopupMenu1{this, "PopupMenu1"};

  TForm8(const wyniki::Wyniki& w, TDaneRaportu dane, const TFunkcjeStrakon& f, std::string folder, char separator);
  ~TForm8() override;

  // The snapshot of the picked section and the window's own state.
  TDaneRaportu Dane;
  bool OknoOtwarte = true;

  void FormActivate();
  void FormShow();
  void Drukuj1Click();
  void Schowek1Click();
  // The combination of a column chosen in the window (1..18).
  int Zestaw() const;

 private:
  const wyniki::Wyniki& w_;
  const TFunkcjeStrakon& F;
  std::string folder_;
  char separator_;
};

class TForm3 : public ui::Form {
 public:
  ui::ToolBar ToolBar1{this, "ToolBar1"};
  ui::ToolButton ToolButton1{&ToolBar1, "ToolButton1"};
  ui::ToolButton ToolButton4{&ToolBar1, "ToolButton4"};
  ui::ToolButton ToolButton3{&ToolBar1, "ToolButton3"};
  ui::ToolButton ToolButton7{&ToolBar1, "ToolButton7"};
  ui::ToolButton ToolButton2{&ToolBar1, "ToolButton2"};
  ui::GroupBox GroupBox1{&ToolBar1, "GroupBox1"};
  ui::RadioButton RadioButton1{&GroupBox1, "RadioButton1"};
  ui::RadioButton RadioButton2{&GroupBox1, "RadioButton2"};
  ui::StatusBar StatusBar1{this, "StatusBar1"};
  ui::Panel Panel1{this, "Panel1"};
  ui::Image Image1{&Panel1, "Image1"};

  TForm3(const wyniki::Wyniki& w, TWynikiKalkulatora wyniki, const TFunkcjeStrakon& f, std::string folder, char separator);
  ~TForm3() override;

  TRysunekWynikow Rysunek;
  // The report windows of the picked sections A..Z (null: slot free).
  std::array<std::unique_ptr<TForm8>, 26> WybraneOkna;

  void FormActivate();
  void ZmianaWidoku(int widok);
  void ToolButton1Click();  // "Drukuj"
  void ToolButton4Click();  // "Schowek"
  void ToolButton2Click();  // "Pomoc"
  void Image1MouseMove(int x, int y);
  void Image1DblClick();

 private:
  const wyniki::Wyniki& w_;
  const TFunkcjeStrakon& F;
  std::string folder_;
  char separator_;
  bool aktywacja_ = false;
  // Report windows closed by the user: out of their slots, released later,
  // never while one of them is still closing.
  std::vector<std::unique_ptr<TForm8>> zamkniete_;
  void Rysuj();
  TCel Ekran() const;
};

}  // namespace qd6::zelbet
