#pragma once
// Every control model of the window layer, by theme:
//   ui/kontrolka.h   events, string lists, Component, Control, WinControl
//   ui/przyciski.h   Button, BitBtn, SpeedButton, ToolBar, ToolButton
//   ui/pola.h        Label, StaticText, Edit, Memo, RichEdit, CheckBox,
//                    RadioButton, UpDown, SpinEdit
//   ui/listy.h       ComboBox, ListBox, CheckListBox, RadioGroup, TreeView,
//                    HeaderControl
//   ui/pojemniki.h   Panel, GroupBox, Bevel, PageControl, TabSheet, StatusBar,
//                    Splitter, Shape
//   ui/wskazniki.h   ScrollBar, TrackBar, Gauge, ProgressBar
//   ui/plotna.h      CanvasHolder, PaintBox, Image
// The rule of which setters fire events is at the top of ui/kontrolka.h.
#include "ui/kontrolka.h"
#include "ui/listy.h"
#include "ui/plotna.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"
#include "ui/wskazniki.h"
