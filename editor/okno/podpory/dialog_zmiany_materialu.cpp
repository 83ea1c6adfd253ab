#include "editor/okno/podpory/dialog_zmiany_materialu.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/podpory/zmiany_materialu.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Mnoznik(const Edytor& e, double v) {
  const std::string t = FormatujPole(e.Liczby, 0, 4, 4, v);
  return t == "1" ? "1,0" : t;
}

}  // namespace

TFormZmianaMat::TFormZmianaMat(Edytor& e) : Form("TFormZmianaMat"), e_(e), schemat_(e.AktualnySchemat) {
  SetCaption("Zmiana właściwości materiału");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Mnożnik modułu E");
  CheckListBoxMat.SetColor(ui::clInfoBk);
  EditMn.SetText("1");
  EditMn.SetEnabled(false);
  UpDownMn.SetEnabled(false);
  SpeedButtonZadaj.SetCaption("Zadaj");
  SpeedButtonZadaj.SetEnabled(false);
  SpeedButtonUsun.SetCaption("Usuń zmiany");
  SpeedButtonUsun.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The list holds a line a material ("1.name (x0,0001)"); the multiplier,
  // its arrows and the two buttons stand in a column beside it.
  ui::Describe(*this, {&Label1,
                       ui::Row{ui::Item(&CheckListBoxMat).Chars(30).Lines(9),
                               ui::Column{ui::Spin(EditMn, UpDownMn, 8), ui::Fill(SpeedButtonZadaj),
                                          ui::Fill(SpeedButtonUsun), ui::Stretch()}},
                       &LabelEnter,
                       ui::Buttons{&SpeedButtonHelp, &SpeedButtonAnuluj, ui::Stretch(), &ButtonOK}});

  mnozniki_ = MnoznikiMaterialow(e_, schemat_);
  SpeedButtonUsun.SetVisible(e_.Pliki().ZMM.Istnieje());
  Wypelnij();

  CheckListBoxMat.OnClickCheck = [this](ui::Component*) {
    const bool z = CosZaznaczone();
    EditMn.SetEnabled(z);
    UpDownMn.SetEnabled(z);
    SpeedButtonZadaj.SetEnabled(z);
  };
  UstawPoleLiczbowe(e_, EditMn, LabelEnter, false, -1, "", [this] { Zadaj(); });
  UpDownMn.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double v = std::max(0.1, TekstNaLiczbe(e_.Liczby, EditMn.Text()) + (b == ui::btNext ? 0.1 : -0.1));
    EditMn.SetText(FormatujPole(e_.Liczby, 0, 4, 4, v));
    Zadaj();
    ButtonOK.SetFocus();
  };
  SpeedButtonZadaj.OnClick = [this](ui::Component*) { Zadaj(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć opis zmian własności materiału?", "", "Tak", "Nie")) {
      static_cast<void>(ZapisUdany(e_, e_.Pliki().ZMM, e_.Pliki().ZMM.Usun()));  // its message is shown
      e_.Naglowek().ModelZmieniony = 1;
      SetModalResult(ui::mrOk);
      return;
    }
    ButtonOK.SetFocus();
  };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Zmiana materiału");
  // Backspace on OK is the "?", other keys the main window's shortcuts.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) {
    // Only a dialog with ticked materials changes the file.
    if (CosZaznaczone()) ZapiszMnoznikiMaterialow(e_, schemat_, mnozniki_);
    SetModalResult(ui::mrOk);
  };
  ButtonOK.SetFocus();
}

bool TFormZmianaMat::CosZaznaczone() const {
  for (int i = 0; i < CheckListBoxMat.Items().Count(); ++i)
    if (CheckListBoxMat.Checked(i)) return true;
  return false;
}

// One line a material, "m.name (x multiplier)"; the ticks stay.
void TFormZmianaMat::Wypelnij() {
  std::vector<bool> zaznaczone;
  for (int i = 0; i < CheckListBoxMat.Items().Count(); ++i) zaznaczone.push_back(CheckListBoxMat.Checked(i));
  std::vector<TMaterial> mat;
  static_cast<void>(CzytajRekordy(e_.Pliki().MAT, mat));  // read only: a damaged file gives its whole records
  CheckListBoxMat.Items().Clear();
  for (std::size_t m = 0; m < mnozniki_.size() && m < mat.size(); ++m)
    CheckListBoxMat.Items().Add(std::to_string(m + 1) + "." + mat[m].Nazwa.Tekst() + " (x" + Mnoznik(e_, mnozniki_[m]) +
                                ")");
  for (std::size_t i = 0; i < zaznaczone.size() && static_cast<int>(i) < CheckListBoxMat.Items().Count(); ++i)
    CheckListBoxMat.SetChecked(static_cast<int>(i), zaznaczone[i]);
}

void TFormZmianaMat::Zadaj() {
  const double v = TekstNaLiczbe(e_.Liczby, EditMn.Text());
  for (int i = 0; i < CheckListBoxMat.Items().Count() && static_cast<std::size_t>(i) < mnozniki_.size(); ++i)
    if (CheckListBoxMat.Checked(i)) mnozniki_[static_cast<std::size_t>(i)] = v;
  Wypelnij();
  ButtonOK.SetFocus();
}

namespace {

// A case's change with the list as a model of two materials fills it, and
// "Usuń zmiany" shown as it is where the task has a change file.
std::unique_ptr<ui::FormSample> ProbkaZmianyMaterialu() {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.AktualnySchemat = 1;
    auto f = std::make_unique<TFormZmianaMat>(e);
    f->CheckListBoxMat.Items().Add("1.Beton C30/37 (x1,0)");
    f->CheckListBoxMat.Items().Add("2.Stal S235 konstrukcyjna (x0,0001)");
    f->SpeedButtonUsun.SetVisible(true);
    f->LabelEnter.SetVisible(true);
    return f;
  });
}
const ui::FormRegistration kRejestracjaZmianyMaterialu{"Tobrin6", "TFormZmianaMat", ProbkaZmianyMaterialu};

}  // namespace

bool PokazZmianyMaterialu(Edytor& e, int& x, int& y) {
  if (e.AktualnySchemat < 1) return false;
  TFormZmianaMat d(e);
  d.SetLeft(x);
  d.SetTop(y);
  const bool ok = d.ShowModal() == ui::mrOk;
  x = d.Left();
  y = d.Top();
  return ok;
}

}  // namespace qd6::edytor
