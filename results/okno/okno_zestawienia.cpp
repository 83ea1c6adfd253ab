// The text summary window (see okno_zestawienia.h).
#include "results/okno/okno_zestawienia.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/plik_tekstowy.h"
#include "platform/pliki.h"
#include "results/listy/druk_bufora.h"
#include "results/listy/opis_wydruku.h"
#include "results/listy/wyjscie.h"
#include "results/okno/przebicie/dialog_schowka.h"
#include "results/rysunki/wydruk.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_lista.h"
#include "results/tlumaczenie.h"
#include "ui/aplikacja.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "ui/printer.h"

namespace qd6::wyniki {

namespace {

// The RC summary and the crack summary are the reports of this window that
// are built again in another language, and saved as text files.
bool RaportZelbetu(const Wyniki& w) { return w.ZelbetPlyt.TrybListyZelbetu || w.Listy.TrybListyRys; }

// The report of a steel or timber member, kept in the documentation file of
// its design mode; every other report is saved as a text file.
bool RaportWymiarowania(const Wyniki& w) {
  const TStanList& l = w.Listy;
  const bool inny = RaportZelbetu(w) || l.TrybListyPasma || l.TrybPrzebicia || l.TrybPozarowy || l.TrybSilWPasmie ||
                    l.ZelbetPreta != RaportPretaZelbetowego::Brak;
  return (w.Stal.TrybStali || w.Drewno.TrybDrewna) && !inny;
}

}  // namespace

std::string TytulZestawienia(const Wyniki& w) {
  // Each later context overrides the earlier one.
  std::string t = "Wymiarowanie stalowego elementu";
  if (w.Drewno.TrybDrewna) t = "Wymiarowanie drewnianego elementu";
  if (w.ZelbetPlyt.TrybListyZelbetu) t = "Zestawienie wymiarowania żelbetu";
  if (w.Listy.TrybListyRys)
    t = w.TypModelu() == TypModeluZadania::Tarcza ? "Zestawienie zarysowania tarczy" : "Zestawienie zarysowania płyty";
  if (w.Listy.TrybListyPasma) t = "Ugięcie płyty zarysowanej metodą pasma reprezentatywnego";
  if (w.Listy.TrybPrzebicia) t = "Sprawdzenie strefy przebicia";
  switch (w.Listy.ZelbetPreta) {
    case RaportPretaZelbetowego::BelkaWPlycie: t = "Belka w płycie"; break;
    case RaportPretaZelbetowego::Slup: t = "Słup żelbetowy"; break;
    case RaportPretaZelbetowego::Pret: t = "Pręt żelbetowy"; break;
    case RaportPretaZelbetowego::Brak: break;
  }
  if (w.Listy.TrybSilWPasmie) {
    const TypModeluZadania typ = w.TypModelu();
    if (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Powloka) t = "Siły w paśmie";
    if (typ == TypModeluZadania::Plyta) t = "Siły w belce";
  }
  if (w.Listy.TrybPozarowy) t = "Warunki p-pożarowe";
  return t;
}

TFormListaSt::TFormListaSt(Wyniki& w, int przegladany) : Form("TFormListaSt"), w_(w), przegladany_(przegladany) {
  SetCaption("Wymiarowanie stalowego elementu");
  SetBorderStyle(ui::bsSizeable);
  SetColor(KolorTlaOkien());
  SpeedButtonDruk.SetCaption("Drukuj");
  SpeedButtonDruk.SetHint("Drukowanie zestawienia");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonZapisz.SetHint("Zapisanie zestawienia");
  LabelNr.SetAlignment(ui::taCenter);
  LabelNr.SetVisible(false);
  SpeedButtonSchowek.SetCaption("Schowek");
  SpeedButtonSchowek.SetHint("Wprowadzenie zestawienia do schowka");
  ButtonOK.SetCaption("Zamknij");
  // The list takes what the window has (the window fitted to the screen
  // when the report is long); the buttons stand in a column at the right,
  // "Zamknij" at its foot. The documented spacing: the bevel 6 pixels right
  // of the list, the panel 6 right of the bevel, the window 54 pixels wider
  // than the list's lines and the panel.
  auto przycisk = [](ui::Control& b) { return ui::Item(&b).MinWidth(88).Fill(); };
  ui::Describe(*this, ui::Row{ui::Item(&ListBox).Size(480, 380).Fill().Grow(), ui::Item(&Bevel1).Size(2, 2).Grow(),
                              ui::Item(ui::Group(Panel1, {przycisk(SpeedButtonDruk), &SpeedButtonHelp,
                                                          przycisk(SpeedButtonZapisz), ui::Fill(LabelNr).Texts({"(9999)"}),
                                                          przycisk(SpeedButtonSchowek), ui::Stretch(),
                                                          przycisk(ButtonOK)}))
                                  .Grow(),
                              ui::Space(6, 0)}
                          .Gap(6)
                          .Margin(4));
  ButtonOK.SetHint("Zamykanie okna");
  SaveDialog.Filter = "Tekstowy|*.TXT";
  SpeedButtonDruk.OnClick = [this](ui::Component*) { SpeedButtonDrukClick(); };
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { SpeedButtonSchowekClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { SpeedButtonHelpClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // Backspace: the advice; every other key is a shortcut of the main window.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      SpeedButtonHelpClick();
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  if (przegladany_ > 0) SpeedButtonZapisz.SetCaption("Usuń");
  poprzednie_ = std::move(w_.Listy.ZamknijZestawienie);
  w_.Listy.ZamknijZestawienie = [this] { ButtonOKClick(); };
}

TFormListaSt::~TFormListaSt() {
  w_.Listy.ZamknijZestawienie = std::move(poprzednie_);
  w_.Listy.TrybWyjscia = 0;
  w_.Listy.TrybPozarowy = false;
}

std::string TFormListaSt::Haslo() const {
  if (ui::Form::FindForm("TFormWymiarDr")) return "Wymiarowanie drewnianego elementu";
  if (ui::Form::FindForm("TFormWymiarSt")) return "Wymiarowanie stalowego elementu";
  if (w_.ZelbetPlyt.TrybListyZelbetu) return "Żelbet/Lista";
  if (w_.Listy.TrybListyRys) return "Zarysowanie/Lista";
  if (w_.Listy.TrybListyPasma) return "Metoda pasma/Lista";
  return "";
}

std::string TFormListaSt::Dokumentacja() const { return w_.Stal.TrybStali ? "WST" : "WDR"; }

void TFormListaSt::PokazNumer(int n) {
  LabelNr.SetCaption("(" + std::to_string(n) + ")");
  LabelNr.SetVisible(true);
}

void TFormListaSt::FormActivate() {
  if (aktywowane_) return;
  aktywowane_ = true;
  const std::string haslo = Haslo();
  if (w_.Sufler.PokazSuflera && !haslo.empty()) PokazOpisHasla(w_.Sufler, 1, haslo);
  const std::int32_t zapisane = w_.Listy.ZapisaneWymiarowania;
  if (SpeedButtonZapisz.Caption() == "Zapisz" && zapisane > 0 && RaportWymiarowania(w_)) PokazNumer(zapisane);
  ListBox.Items().Clear();
  ListBox.GetFont().Name = "Courier New";
  ListBox.GetFont().Size = 10;
  // The lines measured in the list's font.
  ui::Canvas& c = Canvas();
  c.Font = ListBox.GetFont();
  const std::vector<std::string>& linie = w_.BuforListy.Linie;
  const int obszar = w_.Rysunek.WysokoscRysunku > 0 ? w_.Rysunek.WysokoscRysunku : 600;
  const int n = static_cast<int>(linie.size());
  int wysokosc = std::min(c.TextHeight("A") * n + 10, obszar - 100);
  int najszersza = 10;
  for (const std::string& l : linie) najszersza = std::max(najszersza, c.TextWidth(l));
  // A font of 120 pixels per inch measures its lines at their full width;
  // at other resolutions the list is made wider by 15 %.
  const double zapas = ui::Screen().PixelsPerInch() == 120 ? 1.0 : 1.15;
  const int szerokosc = static_cast<int>(std::lround(najszersza * zapas));
  // The fire-conditions table: at least 200 pixels of lines.
  if (w_.Listy.TrybPozarowy) wysokosc = std::max(200, c.TextHeight("C") * n);
  // The list as the lines ask; the window follows it, no larger than the
  // screen (the list scrolls then) and opened no lower than the picture.
  ui::Resize(*this, ListBox, szerokosc + 20, wysokosc);
  if (Top() + Height() > obszar) SetTop(40);
  for (const std::string& l : linie) ListBox.Items().Add(l);
  ButtonOK.SetFocus();
}

void TFormListaSt::Przetlumacz() {
  if (w_.NaglowekZadania.JezykOpisow == 0) return;
  if (w_.ZelbetPlyt.TrybListyZelbetu && w_.ZelbetPlyt.Okno.PrzetlumaczListe) w_.ZelbetPlyt.Okno.PrzetlumaczListe();
  if (w_.Listy.TrybListyRys) PrzetlumaczListeRys(w_);
}

void TFormListaSt::SpeedButtonDrukClick() {
  (void)DrukujBuforListy(w_, Caption(), [this] { Przetlumacz(); });
  w_.Listy.TrybWyjscia = 0;
  ButtonOK.SetFocus();
}

void TFormListaSt::SpeedButtonZapiszClick() {
  if (SpeedButtonZapisz.Caption() == "Usuń") {
    UsunZapis();
    return;
  }
  if (RaportWymiarowania(w_)) ZapiszDokumentacje();
  else ZapiszTekst();
}

void TFormListaSt::ZapiszTekst() {
  TStanList& s = w_.Listy;
  s.TrybWyjscia = 1;
  Przetlumacz();
  const std::string naglowek = NaglowekListy(w_);
  std::error_code e;
  const std::filesystem::path folder = std::filesystem::current_path(e);
  SaveDialog.InitialDir = folder.string();
  SaveDialog.FileName.clear();
  if (SaveDialog.Execute()) {
    // The name loses its first point and the three characters after it
    // (the extension typed) and gets ".TXT"; the folders keep theirs.
    const std::filesystem::path wybrana(SaveDialog.FileName);
    std::string nazwa = wybrana.filename().string();
    const std::size_t kropka = nazwa.find('.');
    if (kropka != std::string::npos) nazwa.erase(kropka, 4);
    const std::string sciezka = (wybrana.parent_path() / (nazwa + ".TXT")).string();
    // The question names the file that would be overwritten, the one
    // written, also when the name was typed without its extension.
    const bool pisz = !platform::FileExists(sciezka) ||
                      !Komunikat(w_, "PYTANIE", "Plik istnieje", "Zmienić jego zawartość?", "Nie", "Tak");
    if (pisz) {
      std::vector<std::string> linie{naglowek};
      linie.insert(linie.end(), w_.BuforListy.Linie.begin(), w_.BuforListy.Linie.end());
      if (!ZapiszPlikTekstowy(sciezka, linie)) Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", sciezka);
    }
  }
  std::filesystem::current_path(folder, e);
  SpeedButtonZapisz.SetEnabled(false);
  s.TrybWyjscia = 0;
}

void TFormListaSt::ZapiszDokumentacje() {
  if (!DopiszAnalize(w_.Sciezka(Dokumentacja()), w_.BuforListy.Linie)) {
    Komunikat(w_, "BŁĄD", "Błąd zapisu pliku", w_.NazwaZadania + "." + Dokumentacja());
    return;
  }
  PokazNumer(++w_.Listy.ZapisaneWymiarowania);
  SpeedButtonZapisz.SetEnabled(false);
  ButtonOK.SetFocus();
}

void TFormListaSt::UsunZapis() {
  // The first button, "Nie", keeps the design.
  if (Komunikat(w_, "PYTANIE", "Usunąć ten zapis wymiarowania?", "", "Nie", "Tak")) return;
  if (!UsunAnalize(w_.Sciezka(Dokumentacja()), przegladany_)) {
    Komunikat(w_, "BŁĄD", "Błąd zapisu pliku", w_.NazwaZadania + "." + Dokumentacja());
    return;
  }
  w_.BuforListy.Linie.clear();
  SetModalResult(ui::mrOk);
}

std::string TFormListaSt::TekstSchowka(bool bezNaglowka) {
  std::string t = bezNaglowka ? "" : NaglowekListy(w_);
  t += "\r\n" + std::string(110, '-') + "\r\n";
  for (const std::string& l : w_.BuforListy.Linie) t += l + "\r\n";
  return t;
}

void TFormListaSt::SpeedButtonSchowekClick() {
  if (w_.Listy.TrybPrzebicia) {
    // The text or a picture of the place, as "Zapis do schowka" chooses.
    if (PokazDialogSchowka(w_) == ui::mrOk) {
      if (w_.Rysunek.Podpis.SchowekTekst) ui::GetClipboard().SetAsText(TekstSchowka());
      else {
        // The picture of the place goes without its value labels.
        w_.Rysunek.BezOpisowWartosci = true;
        KopiujRysunekDoSchowka(w_);
        w_.Rysunek.BezOpisowWartosci = false;
      }
    }
    ButtonOK.SetFocus();
    return;
  }
  w_.Listy.TrybWyjscia = 1;
  ui::GetClipboard().SetAsText(TekstSchowka(ListaKlawiszy));
  w_.Listy.TrybWyjscia = 0;
  SpeedButtonSchowek.SetEnabled(false);
  ButtonOK.SetFocus();
}

void TFormListaSt::SpeedButtonHelpClick() {
  const std::string haslo = Haslo();
  if (!haslo.empty()) PokazOpisHasla(w_.Sufler, 2, haslo);
  ButtonOK.SetFocus();
}

void TFormListaSt::ButtonOKClick() {
  if (w_.Listy.TrybListyPasma) {
    // The representative-strip method goes on at its next place: one node
    // is picked, the last one is forgotten.
    TPasmo& p = w_.ZelbetPlyt.Pasmo;
    p.WyborWezla = true, p.WyborElementu = false;
    p.WezelUgiecia = p.ElementWplywu = 0;
    w_.Rysunek.ZbiorWyboru.clear();
    w_.Rysunek.WyborWezla = true;
    w_.Rysunek.KomunikatRysunku = "Wybierz węzeł";
  }
  w_.Listy.TrybWyjscia = 0;
  SetModalResult(ui::mrOk);
}

int PokazZestawienie(Wyniki& w, int przegladany) {
  if (w.Okno.DostepPrzyciskow) w.Okno.DostepPrzyciskow(false);
  int wynik = ui::mrNone;
  {
    TFormListaSt f(w, przegladany);
    f.SetLeft(w.Sufler.PolozenieDialogu.X + 50);
    f.SetTop(w.Sufler.PolozenieDialogu.Y + 50);
    f.SetCaption(TytulZestawienia(w));
    wynik = f.ShowModal();
  }
  if (w.Okno.Przerysuj) w.Okno.Przerysuj();
  // The strip method's deflection leaves the buttons to its next pick.
  if (!w.Listy.TrybListyPasma && w.Okno.DostepPrzyciskow) w.Okno.DostepPrzyciskow(true);
  return wynik;
}

void PokazListeKlawiszy(Wyniki& w, const std::vector<std::string>& linie) {
  const TBuforListy bufor = w.BuforListy;
  w.BuforListy.Linie = linie;
  {
    TFormListaSt f(w);
    f.SetLeft(w.Sufler.PolozenieDialogu.X + 50);
    f.SetTop(w.Sufler.PolozenieDialogu.Y + 50);
    f.SetCaption("Klawisze skrótów");
    f.SpeedButtonZapisz.SetVisible(false);
    f.ListaKlawiszy = true;
    (void)f.ShowModal();  // the dialog acts through its own buttons
  }
  w.BuforListy = bufor;
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

// A long steel report of the fire-conditions kind (120 lines of 110
// characters, the window fitted to the lines) as it opens on a screen of
// 1280 x 1024: fitted to the screen, the list scrolling.
const ui::FormRegistration kRejestracjaZestawienia{"Varnel6", "TFormListaSt", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    for (int i = 1; i <= 120; ++i)
      w.BuforListy.Linie.push_back(std::to_string(i) + ". " + std::string(100, '-') + " 0,95 < 1");
    w.Listy.TrybPozarowy = true;
    auto f = std::make_unique<TFormListaSt>(w);
    f->PlaceOnScreen(ui::Bounds(0, 0, 1280, 1024), nullptr);
    f->FormActivate();
    return f;
  });
}};

}  // namespace
}  // namespace qd6::wyniki
