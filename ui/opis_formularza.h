#pragma once
// Forms described as data: a form's controls placed in rows, columns, grids,
// groups, tabs and button rows, and one layout routine that turns the
// description into geometry from the metrics of the form's font. The same
// metrics serve both backends (the fonts as the Qt widgets show them,
// measured with Qt's font metrics also when no window is shown), so a
// headless run lays a form out to the pixel as the real window does.
//
//   Describe(*this, {
//       Row{&LabelPoziom, Chars(EditPoziom, 8)},
//       Row{&LabelPion, Chars(EditPion, 8)},
//       Group(GroupBoxCel, {&RadioButtonDruk, &RadioButtonPlik}),
//       Buttons{&SpeedButtonAnuluj, &ButtonOK},
//   });
//
// A control takes the size its kind and text need (a button its caption and
// margins, a check box its box and caption, an edit the characters it is
// given) unless the description fixes it in pixels (where the program's
// documentation fixes it: a picture box, a status-bar panel). Hidden
// controls keep their place, so that a form does not jump when a hint
// label shows; a control marked Collapse() gives its place up while hidden,
// and the form is laid out again (and resized) when it is shown or hidden.
//
// The layout checks its description and fails with a DescriptionError that
// names the form and the control: a control named twice, a control of the
// form that no row places (controls that the program places itself are
// named in Placed()), a control placed in a group that is not its parent, a
// control whose kind has no size of its own and that the description gives
// none, and a text wider than any screen the forms must fit.
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/geometria.h"

namespace ui {

class Control;
class WinControl;
class Form;
class PageControl;
class TabSheet;
class Edit;
class UpDown;
class RadioGroup;
struct Font;

// The widest and tallest a form may be: the screen of 1280 x 1024 every form
// of the suite fits at a display scale of 1. A text wider than that is a
// fault of the description.
inline constexpr int kLargestFormWidth = 1280;
inline constexpr int kLargestFormHeight = 1024;

// A fault of a description, naming the form and the control.
class DescriptionError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The size of a text in a font as the layout measures it (the font as the
// Qt widgets show it, Qt's metrics): lines split at line ends, "&" marking
// an accelerator not counted.
TSize MeasureText(const Font& f, const std::string& text);

struct Node;
class Arrangement;

// One place of a description: a control, or a nested arrangement. The
// modifiers change how a control is sized.
class Item {
 public:
  Item(Control* c);                 // NOLINT: a control is an item
  Item(const Arrangement& a);       // NOLINT: so is an arrangement
  // Pixels the documentation fixes.
  Item& Width(int px);
  Item& Height(int px);
  Item& Size(int w, int h) { return Width(w).Height(h); }
  // At least so wide (a text wider makes it wider).
  Item& MinWidth(int px);
  // An edit, combo box, list or memo n characters wide ('0' of its font).
  Item& Chars(int n);
  // A list or memo n lines high.
  Item& Lines(int n);
  // As wide as its row, column or grid column gives.
  Item& Fill();
  // Takes the spare height of its column (a memo, a list, a picture in a
  // window that may be resized) and gives it up, down to three lines, when
  // the window must be fitted to a smaller screen.
  Item& Grow();
  // Wide enough for each of these texts as well (captions the program sets
  // later; on a group, the captions of its box).
  Item& Texts(std::initializer_list<std::string> t);
  // No room while hidden; the form is laid out again when it shows or hides.
  Item& Collapse();

  const std::shared_ptr<Node>& node() const { return node_; }

 private:
  std::shared_ptr<Node> node_;
};

// The base of rows, columns and the rest: a node with its items.
class Arrangement {
 public:
  // Space between the items, in pixels.
  Arrangement& Gap(int px);
  // Space around the items inside the arrangement.
  Arrangement& Margin(int px);
  const std::shared_ptr<Node>& node() const { return node_; }

 protected:
  Arrangement();
  std::shared_ptr<Node> node_;
};

// Items side by side, each vertically centred in the row.
class Row : public Arrangement {
 public:
  Row(std::initializer_list<Item> items);
  // Items put together at run time.
  explicit Row(const std::vector<Item>& items);
};

// Items under each other, each as wide as its size (groups, tabs and nested
// rows as wide as the column).
class Column : public Arrangement {
 public:
  Column(std::initializer_list<Item> items);
  // Items made at run time (labels of a table the program fills).
  explicit Column(const std::vector<Item>& items);
};

// Items row by row in n columns; every column as wide as its widest item.
class Grid : public Arrangement {
 public:
  Grid(int columns, std::initializer_list<Item> items);
  Grid(int columns, const std::vector<Item>& items);
};

// A row of buttons at the right (the form's OK, "Anuluj", "?"); items before
// a Stretch() stay at the left.
class Buttons : public Arrangement {
 public:
  Buttons(std::initializer_list<Item> items);
};

// Controls sharing one place, shown one at a time (or a frame and what it
// frames): each centred in the place.
class Stack : public Arrangement {
 public:
  Stack(std::initializer_list<Item> items);
};

// A group box or panel and the controls it holds (a column, or the
// arrangement given).
class Group : public Arrangement {
 public:
  Group(WinControl& box, std::initializer_list<Item> items);
  Group(WinControl& box, const Arrangement& content);
};

// A page control: each tab sheet with the controls it holds.
struct Page {
  TabSheet* Sheet;
  Item Content;
};
class Tabs : public Arrangement {
 public:
  Tabs(PageControl& control, std::initializer_list<Page> pages);
};

// Modifiers as functions, for short descriptions.
Item Chars(Control& c, int n);
Item Fill(Control& c);
Item Fixed(Control& c, int w, int h);
// A radio group whose items the program changes: the room of the largest of
// the item sets it shows, measured once, so that the form keeps its layout
// and no item is cut when the set changes. The group is left with the
// first set.
Item Largest(RadioGroup& g, const std::vector<std::vector<std::string>>& sets);
// An edit and its up-down arrows, joined.
Item Spin(Edit& e, UpDown& u);
Item Spin(Edit& e, UpDown& u, int chars);
// A space that takes what its row or column has to spare.
Item Stretch();
// A cell of a grid left empty.
Item Empty();
// Room of the given size.
Item Space(int w, int h);

// Lays the form out by its description (a column of the items) and keeps
// the description with the form. The client size becomes what the
// description needs; a form that may be resized keeps laying its controls
// out when its size changes. Controls the program places itself (panels
// over a picture) are named in placed. Throws DescriptionError.
void Describe(Form& f, std::initializer_list<Item> column, std::initializer_list<Control*> placed = {});
void Describe(Form& f, const Arrangement& root, std::initializer_list<Control*> placed = {});
// The layout routine for a part of a form that its program lays out by
// formulas of its own (a main window's panels): the size an arrangement
// needs, and its controls placed in the rectangle r of their container's
// client area.
TSize Measure(const Arrangement& a);
void Arrange(const Arrangement& a, TRect r);

// A size the program gives a described control while the form lives (a
// message panel widened for its first line); the form is laid out again.
void Resize(Form& f, Control& c, int w, int h);

// The description a form keeps (forms own it through a pointer to this
// type).
class FormLayout {
 public:
  FormLayout(Form& f, const Arrangement& root, std::vector<Control*> placed);
  // Checks the description; throws DescriptionError.
  void Check() const;
  // The client size the description needs (preferred) and the least it can
  // do with (growing items at their smallest).
  TSize Natural() const;
  TSize Least() const;
  // Places every described control in a client area of that size (at least
  // the least size) .
  void Arrange(int clientWidth, int clientHeight);
  // True for a control whose showing or hiding lays the form out again.
  bool Collapses(const Control* c) const;
  bool Places(const Control* c) const;
  // True for a described control whose caption sizes it (a label, button,
  // check box, radio button, group box; a combo box by its items) and that
  // now needs more room than its bounds: its caption, font or items changed
  // after the layout.
  bool Outgrows(const Control* c) const;
  // Gives a described control (or box) a size of the program's (0 leaves
  // that side as it was); the caller lays the form out again.
  void Resize(const Control* c, int w, int h);

 private:
  Form& form_;
  std::shared_ptr<Node> root_;
  std::vector<Control*> placed_;
  // The node of each described control, made when first asked for.
  mutable std::unordered_map<const Control*, const Node*> nodes_;
};

}  // namespace ui
