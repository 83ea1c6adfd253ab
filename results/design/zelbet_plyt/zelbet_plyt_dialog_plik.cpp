// "Zapisz zbrojenie do pliku".
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_plik.h"

#include "komunikaty/komunikat_sufler.h"
#include "platform/pliki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_eksport.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kPomocPliku = "Żelbet/Zapis do pliku";

}  // namespace

TFormPlik::TFormPlik(Wyniki& w) : Form("TFormPlik"), w_(w) {
  SetCaption("Zapisz zbrojenie do pliku");
  SetBorderStyle(ui::bsDialog);
  Label1.SetCaption("Opis");
  EditOpis.SetHint("Komentarz");
  Label2.SetCaption("Plik");
  EditPlik.SetHint("Nazwa pliku");
  SpeedButtonZmien.SetCaption("Zmień plik");
  SpeedButtonZmien.SetHint("Wybór miejsca dozapisania pliku");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i zapis do pliku");
  SaveDialog.Filter = "Plik tekstowy|*.txt";
  // The comment and the file under their labels, what the values are, and
  // the buttons at the foot.
  ui::Describe(*this, {&Label1, ui::Chars(EditOpis, 52).Fill(), &Label2,
                       ui::Row{ui::Chars(EditPlik, 40).Fill(), ui::Item(&SpeedButtonZmien).MinWidth(76)},
                       ui::Fill(Label3),
                       ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Item(&SpeedButtonAnuluj).MinWidth(70),
                                   ui::Item(&ButtonOK).MinWidth(64)}});

  // Opening: the task's topic, Zelbet.txt in the current folder, what the
  // values are.
  EditOpis.SetText(w_.NaglowekZadania.Temat.Tekst());
  EditPlik.SetText(platform::GetCurrentFolder() + "/Zelbet.txt");
  Label3.SetCaption(OpisPlikuZbrojenia(w_.ZelbetPlyt));
  SetActiveControl(w_.Dialogi.FokusNaOK ? static_cast<ui::WinControl*>(&ButtonOK) : &EditOpis);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, kPomocPliku);

  auto doOK = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ButtonOK.SetFocus();
  };
  EditOpis.OnKeyPress = doOK;
  EditPlik.OnKeyPress = doOK;
  SpeedButtonZmien.OnClick = [this](ui::Component*) {
    SaveDialog.InitialDir = platform::GetCurrentFolder();
    SaveDialog.FilterIndex = 1;
    SaveDialog.Title = "Dane o zbrojeniu";
    SaveDialog.FileName = "Zelbet-" + w_.NazwaZadania;
    const std::string folder = platform::GetCurrentFolder();
    const bool wybrany = SaveDialog.Execute();
    // The dialog moves the current folder to the file's; it goes back.
    (void)platform::SetCurrentFolder(folder);
    if (wybrany) EditPlik.SetText(SaveDialog.FileName + ".txt");
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, kPomocPliku);
    ButtonOK.SetFocus();
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, kPomocPliku); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormPlik::ButtonOKClick() {
  const std::string plik = EditPlik.Text();
  // An existing file is replaced only when the user agrees; the dialog
  // closes either way.
  if (!platform::FileExists(plik) ||
      Komunikat(w_, "PYTANIE", "Plik istnieje", "Zmienić go?", "Tak", "Nie"))
    (void)ZapiszPlikZbrojenia(w_, plik, EditOpis.Text());
  SetModalResult(ui::mrOk);
}

int ZapiszZbrojenieDoPliku(Wyniki& w, const std::function<void(bool)>& dostep) {
  if (dostep) dostep(false);
  TFormPlik f(w);
  const int wynik = PokazDialogWMiejscu(w, f);
  if (dostep) dostep(true);
  return wynik;
}

namespace {

const ui::FormRegistration kRejestracjaPlikuZbrojenia = RejestracjaFormy<TFormPlik>("TFormPlik");

}  // namespace

}  // namespace qd6::wyniki
