// The task's note window and the note file.
#include "komunikaty/okno_notki.h"

#include <ctime>
#include <utility>

#include "komunikaty/komunikat.h"
#include "common/rejestr.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

namespace {

std::string DataICzas() {
  char bufor[32];
  const std::time_t t = std::time(nullptr);
  std::strftime(bufor, sizeof bufor, "%Y-%m-%d %H:%M", std::localtime(&t));
  return bufor;
}

}  // namespace

std::string NaglowekNotki(const std::string& nazwaZadania) {
  return "Zadanie: " + nazwaZadania + "  (" + DataICzas() + ")";
}

bool UtworzNotke(const std::string& sciezka, const std::string& nazwaZadania) {
  if (platform::FileExists(sciezka)) return true;
  return ZapiszNotke(sciezka, {NaglowekNotki(nazwaZadania)});
}

TekstNotki CzytajTekstNotki(const std::string& sciezka) {
  TekstNotki t;
  std::string bajty;
  if (!platform::ReadWholeFile(sciezka, bajty)) return t;
  t.Istnieje = true;
  // The line end the file uses most (CR LF before LF before CR at a tie).
  std::size_t crlf = 0, lf = 0, cr = 0;
  for (std::size_t i = 0; i < bajty.size(); ++i) {
    if (bajty[i] == '\r' && i + 1 < bajty.size() && bajty[i + 1] == '\n') {
      ++crlf;
      ++i;
    } else if (bajty[i] == '\n') {
      ++lf;
    } else if (bajty[i] == '\r') {
      ++cr;
    }
  }
  t.KoniecLinii = crlf >= lf && crlf >= cr ? "\r\n" : lf >= cr ? "\n" : "\r";
  t.KoniecPoOstatniej = bajty.empty() || bajty.back() == '\n' || bajty.back() == '\r';
  // The lines as the window's edit splits its text (ui::Strings).
  ui::Strings linie;
  linie.SetText(platform::Cp1250NaUtf8(bajty));
  t.Linie = linie.Items();
  return t;
}

std::vector<std::string> CzytajNotke(const std::string& sciezka) { return CzytajTekstNotki(sciezka).Linie; }

bool ZapiszNotke(const std::string& sciezka, const std::vector<std::string>& linie, const TekstNotki& forma) {
  std::string t;
  for (std::size_t i = 0; i < linie.size(); ++i) {
    t += linie[i];
    if (i + 1 < linie.size() || forma.KoniecPoOstatniej) t += forma.KoniecLinii;
  }
  return platform::WriteFileAtomically(sciezka, platform::Utf8NaCp1250(t));
}

bool ZapiszNotke(const std::string& sciezka, const std::vector<std::string>& linie) {
  return ZapiszNotke(sciezka, linie, TekstNotki{});
}

TFormNotka::TFormNotka(std::string sciezka, std::string nazwaZadania,
                       std::function<bool(const std::string&)> pytaj)
    : Form("TFormNotka"), sciezka_(std::move(sciezka)), nazwa_(std::move(nazwaZadania)), pytaj_(std::move(pytaj)) {
  SetCaption("Notka");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RichEditNotka.ScrollBars = ui::ssBoth;
  // The font size of the note: "8", "10" or "12" of the setting, else 8.
  std::string rozmiar;
  CzytajTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Notka", rozmiar);
  RichEditNotka.GetFont().Size = rozmiar == "10" ? 10 : rozmiar == "12" ? 12 : 8;
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zapisanie notki i zamknięcie okna");
  ButtonOK.OnClick = [this](ui::Component*) {
    Zapisz();
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez zapisania notki");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    if (Zmieniona() && pytaj_ && pytaj_("Zapisać zmiany w notce?")) Zapisz();
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonData.SetCaption("Dodaj datę");
  SpeedButtonData.OnClick = [this](ui::Component*) {
    std::vector<std::string> linie = RichEditNotka.Lines().Items();
    linie.push_back(DataICzas());
    RichEditNotka.SetText(ui::Strings(std::move(linie)).Text());
    RichEditNotka.SetFocus();
  };
  SpeedButtonSchowek.SetCaption("Do schowka");
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { ui::GetClipboard().SetAsText(RichEditNotka.Text()); };
  // The note above its buttons; the note keeps the room of its text.
  ui::Describe(*this, {ui::Item(&RichEditNotka).Size(404, 248),
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonData, &SpeedButtonSchowek}});
  Wczytaj();
  SetActiveControl(&RichEditNotka);
}

void TFormNotka::Wczytaj() {
  wczytany_ = CzytajTekstNotki(sciezka_);
  std::vector<std::string> linie = wczytany_.Istnieje ? wczytany_.Linie : std::vector<std::string>{NaglowekNotki(nazwa_)};
  // Each line given its end, so that empty last lines stay lines of the edit.
  RichEditNotka.SetText(ui::Strings(std::move(linie)).Text());
  if (!wczytany_.Istnieje) wczytany_.Linie = RichEditNotka.Lines().Items();
}

bool TFormNotka::Zmieniona() const { return RichEditNotka.Lines().Items() != wczytany_.Linie; }

void TFormNotka::Zapisz() {
  bladZapisu_.clear();
  // A note closed unchanged is not rewritten: it keeps its bytes.
  if (wczytany_.Istnieje && !Zmieniona()) return;
  const std::vector<std::string> linie = RichEditNotka.Lines().Items();
  if (!ZapiszNotke(sciezka_, linie, wczytany_)) {
    bladZapisu_ = sciezka_;
    return;
  }
  wczytany_.Linie = linie;
  wczytany_.Istnieje = true;
}

bool PokazNotke(const std::string& sciezka, const std::string& nazwaZadania,
                std::function<bool(const std::string&)> pytaj, ui::TPoint& miejsce, std::string& bladZapisu) {
  TFormNotka d(sciezka, nazwaZadania, std::move(pytaj));
  d.SetBounds(miejsce.X, miejsce.Y, d.Width(), d.Height());
  const bool ok = d.ShowModal() == ui::mrOk;
  miejsce = {d.Left(), d.Top()};
  bladZapisu = d.BladZapisu();
  return ok;
}

namespace {

// The note of a task that has none yet.
const ui::FormRegistration kRejestracjaNotki{"wspólne", "TFormNotka", [] {
  struct Pusty {};
  return ui::MakeSample<Pusty>(
      [](Pusty&) { return std::make_unique<TFormNotka>("", "", [](const std::string&) { return false; }); });
}};

}  // namespace

}  // namespace qd6
