#include "results/okno/przebicie/wklady_jordahl.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rejestr.h"
#include "platform/okna.h"
#include "platform/procesy.h"
#include "results/design/zelbet/przebicie_jmp.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/rysunki/malarze.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// The designer and the project number typed last: offered again at every
// export while the program runs.
std::string projektantJordahl;
std::string numerProjektuJordahl;

std::string FolderZadaniaJordahl(const Wyniki& w) { return w.Folder.empty() ? std::string(".") : w.Folder; }

// Whether a file of the extension .jmp (any case) lies in the folder.
bool JestPlikJmp(const std::string& folder) {
  std::error_code blad;
  for (const auto& p : std::filesystem::directory_iterator(folder, blad)) {
    std::string r = p.path().extension().string();
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (r == ".jmp" && p.is_regular_file(blad)) return true;
  }
  return false;
}

}  // namespace

TFormOpisSlupa::TFormOpisSlupa(const Wyniki& w) : Form("TFormOpisSlupa"), w_(w) {
  SetCaption("Opis słupa");
  SetBorderStyle(ui::bsDialog);
  LabelOpis.SetCaption("Opis");
  EditOpis.SetHint("Opis wybranego słupa");
  LabelMen.SetCaption("Projektant");
  EditMen.SetHint("Imię i nazwisko projektanta");
  LabelNrPr.SetCaption("Nr projektu");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Przerwanie zapisu");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zapisanie pliku");
  ui::Describe(*this, {
                          ui::Grid(2, {&LabelOpis, ui::Item(&EditOpis).Chars(32), &LabelMen, ui::Item(&EditMen).Chars(32),
                                       &LabelNrPr, ui::Item(&EditNrPr).Chars(32)}),
                          ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
                      });
  // Enter in a box goes to "OK".
  for (ui::Edit* e : {&EditOpis, &EditMen, &EditNrPr})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (k != '\r') return;
      k = 0;
      ButtonOK.SetFocus();
    };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  // Backspace on "OK" is the "?", any other key the main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      SpeedButtonHelp.Click();
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  OnActivate = [this](ui::Component*) {
    if (aktywowany_) return;
    aktywowany_ = true;
    bool naOK = false;
    CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK);
    if (naOK) ButtonOK.SetFocus();
    else EditOpis.SetFocus();
  };
  SetColor(KolorTlaOkien());
}

std::string ProgramJordahl() {
  std::string program;
  if (!CzytajTekstRejestru(std::string(KluczBazowy) + "\\JORDAHL", "Program", program) || program.empty())
    program = "C:\\Program Files\\Jordahl\\Jda2\\Jda2.exe";
  return program;
}

bool ZapiszPlikJordahl(Wyniki& w, TFormPrzebicie& f, const zelbet::Przebicie& p) {
  TFormOpisSlupa opis(w);
  opis.SetBounds(100, 100, opis.Width(), opis.Height());
  opis.EditOpis.SetText(f.EditOpis.Text());
  opis.EditMen.SetText(projektantJordahl);
  opis.EditNrPr.SetText(numerProjektuJordahl);
  if (opis.ShowModal() != ui::mrOk) return false;
  projektantJordahl = opis.EditMen.Text();
  numerProjektuJordahl = opis.EditNrPr.Text();

  ui::SaveDialog& d = f.SaveDialogJor;
  d.Title = "Pliki z opisem danych o słupach";
  d.InitialDir = FolderZadaniaJordahl(w);
  d.Filter = "Dane o słupie|" + w.NazwaZadania + "*.jmp";
  d.FileName = w.NazwaZadania;
  if (!d.Execute()) return false;
  // Whatever extension was typed, the file is a .JMP.
  std::filesystem::path plik(d.FileName);
  plik.replace_extension(".JMP");
  std::error_code blad;
  if (std::filesystem::exists(plik, blad) &&
      Komunikat(w, KomunikatPytanie, "Taki opis już jest", "Zmienić?", "Nie", "Tak"))
    return false;

  zelbet::DaneJMP j;
  j.Tytul = w.NaglowekZadania.Temat.Tekst();
  j.Projektant = projektantJordahl;
  j.NumerProjektu = numerProjektuJordahl;
  j.Opis = opis.EditOpis.Text();
  j.Data = DataDzisiejsza();
  // The layer in use takes the place's covers and diameters, the other
  // face those of the design set.
  j.Warstwa = f.ZbrojenieMiejsca.Warstwa;
  for (int k = 0; k < 4; ++k) {
    j.Otuliny[static_cast<std::size_t>(k)] = f.ZestawBetonu.Otulina[k];
    j.Srednice[static_cast<std::size_t>(k)] = f.ZestawBetonu.Srednica[k];
  }
  const std::size_t L = j.Warstwa == 1 ? 0 : 2;
  j.Otuliny[L] = p.Dane.cX;
  j.Otuliny[L + 1] = p.Dane.cY;
  j.Srednice[L] = p.Dane.FiX;
  j.Srednice[L + 1] = p.Dane.FiY;
  j.AsX = f.ZbrojenieMiejsca.Srednie[0];
  j.AsY = f.ZbrojenieMiejsca.Srednie[1];
  j.Separator = w.Liczby.KropkaDziesietna ? '.' : ',';
  if (!ZapiszPlikTekstowy(plik.string(), zelbet::WierszeJMP(p, j))) {
    Komunikat(w, "BŁĄD", "Błąd zapisu pliku", plik.filename().string());
    return false;
  }
  // The file describes an inner column: the edge is the user's to add.
  if (p.Dane.PrzyKrawedzi) Komunikat(w, "UWAGA", "Proszę uwzględnić położenie słupa");
  return true;
}

void UruchomJordahl(Wyniki& w) {
  // The program already runs (its window of an unnamed project is open):
  // the user goes to it, nothing is started again.
  if (platform::FindWindowByTitle(kOknoJordahl)) {
    Komunikat(w, "INFORMACJA", "Klawiszami Alt-Tab", "wywołaj program JDA");
    return;
  }
  const std::string program = ProgramJordahl();
  if (platform::Shell::resolveProgram(program).empty()) {
    Komunikat(w, "UWAGA", "Nie ma programu obliczania wkładów", program);
    return;
  }
  std::string powod;
  if (!platform::Shell::execute(program, {}, FolderZadaniaJordahl(w), &powod))
    Komunikat(w, "UWAGA", "Nie można uruchomić programu", powod);
}

void WkladyJordahl(Wyniki& w, TFormPrzebicie& f, const zelbet::Przebicie& p) {
  if (JestPlikJmp(FolderZadaniaJordahl(w))) {
    const ui::TPoint m = ui::Mouse().CursorPos();
    f.PopupMenuJor.Popup(m.X, m.Y);
    return;
  }
  if (ZapiszPlikJordahl(w, f, p)) UruchomJordahl(w);
}

namespace {

const ui::FormRegistration kRejestracjaOpisuSlupa{"Varnel6", "TFormOpisSlupa", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormOpisSlupa>(w); });
}};

}  // namespace

}  // namespace qd6::wyniki
