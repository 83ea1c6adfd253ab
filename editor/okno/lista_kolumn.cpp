#include "editor/okno/lista_kolumn.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "common/bufor_listy.h"
#include "common/plik_tekstowy.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/wydruk_listy.h"
#include "editor/opisy_jezyka.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"
#include "platform/pliki.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormListaKolumn::TFormListaKolumn(const std::string& nazwa, const std::string& tytul,
                                   const std::vector<std::string>& naglowki,
                                   const std::vector<std::vector<std::string>>& wiersze,
                                   const std::vector<bool>& linie)
    : Form(nazwa) {
  SetCaption(tytul);
  SetBorderStyle(ui::bsDialog);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetModalResult(ui::mrOk);
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonZapisz.SetHint("Zapisanie listy do pliku dyskowego");
  SpeedButtonZapisz.SetVisible(false);
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SaveDialog.Filter = "*.TXT|*.TXT";
  CheckBoxNumery.SetCaption("Numer");
  CheckBoxNumery.SetHint("Numeracja węzłów/elementów lub numery kolejne punktów listy");
  CheckBoxNumery.SetVisible(false);
  CheckBoxNumery.OnClick = [this](ui::Component*) {
    // The box is the task's: the next list, and the next opening of the
    // task, start from it. A record that cannot be written keeps the
    // change for this opening only.
    if (e_) static_cast<void>(ZapiszNumeracjeList(*e_, CheckBoxNumery.Checked()));
    if (zbuduj_) Wypelnij(zbuduj_(CheckBoxNumery.Checked()));
  };
  CheckBoxWezly.SetCaption("Węzły");
  CheckBoxWezly.SetHint("Numery węzłów  wybranych do listy elementów");
  CheckBoxWezly.SetVisible(false);
  CheckBoxWezly.OnClick = [this](ui::Component*) {
    if (wezly_) wezly_(CheckBoxWezly.Checked());
  };
  SpeedButtonSchowek.SetCaption("Schowek");
  SpeedButtonSchowek.SetHint("Zapisanie listy do schowka");
  SpeedButtonSchowek.SetVisible(false);
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { SpeedButtonSchowekClick(); };
  SpeedButtonDruk.SetCaption("Drukuj");
  SpeedButtonDruk.SetHint("Wydruk listy");
  SpeedButtonDruk.SetVisible(false);
  SpeedButtonDruk.OnClick = [this](ui::Component*) { SpeedButtonDrukClick(); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetVisible(false);
  SpeedButtonHelp.OnClick = [this](ui::Component*) { SpeedButtonHelpClick(); };
  // Backspace on OK asks for the help as "?" does; the other keys are the
  // main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!e_) return;
    if (k == 8) {
      k = 0;
      if (SpeedButtonHelp.Visible()) SpeedButtonHelpClick();
    } else if (e_->Sufler.ButtonZamknijKeyPress) {
      e_->Sufler.ButtonZamknijKeyPress(k);
    }
  };
  OnActivate = [this](ui::Component*) {
    if (!e_) return;
    // While the list is shown the main window holds its commands.
    if (!bufor_ && !trzyma_ && e_->OknoListy) {
      trzyma_ = true;
      e_->OknoListy(true);
    }
    const HaslaListy h = HaslaListyWgPodpisu(Caption());
    if (!h.Sufler.empty()) Sufler(*e_, h.Sufler);
    ButtonOK.SetFocus();
  };
  SpeedButtonFormat.SetCaption("Format");
  SpeedButtonFormat.SetVisible(false);
  naglowki_ = naglowki;
  linie_ = linie;
  Wypelnij(wiersze);
}

TFormListaKolumn::~TFormListaKolumn() {
  if (trzyma_ && e_ && e_->OknoListy) e_->OknoListy(false);
}

void TFormListaKolumn::UstawFormat(std::function<bool()> dialog, std::function<Wiersze()> zbuduj) {
  SpeedButtonFormat.SetVisible(true);
  SpeedButtonFormat.OnClick = [this, dialog = std::move(dialog), zbuduj = std::move(zbuduj)](ui::Component*) {
    if (dialog()) Wypelnij(zbuduj());
    ButtonOK.SetFocus();
  };
}

void TFormListaKolumn::UstawBufor(Edytor& e) {
  UstawZadanie(e);
  bufor_ = true;
  SpeedButtonZapisz.SetVisible(false);
  ButtonOK.SetCaption("Zamknij");
  ButtonOK.SetHint("Zamykanie okna");
  SpeedButtonDruk.SetHint("Drukowanie zestawienia");
  SpeedButtonSchowek.SetHint("Wprowadzenie zestawienia do schowka");
}

void TFormListaKolumn::UstawWezly(bool stan, std::function<void(bool)> zmiana) {
  CheckBoxWezly.SetChecked(stan);
  wezly_ = std::move(zmiana);
  // The box takes its row below the buttons.
  CheckBoxWezly.SetVisible(true);
}

void TFormListaKolumn::DodajPrzycisk(ui::SpeedButton& b) {
  dodatkowy_ = &b;
  UlozNaglowek();
}

void TFormListaKolumn::UstawNumeracje(bool wlasna, Przebudowa zbuduj) {
  CheckBoxNumery.SetChecked(wlasna);
  zbuduj_ = std::move(zbuduj);
  CheckBoxNumery.SetVisible(true);
}

void TFormListaKolumn::Wypelnij(const std::vector<std::vector<std::string>>& wiersze) {
  const std::vector<std::string>& naglowki = naglowki_;
  const std::vector<bool>& linie = linie_;
  ListBox1.Items().Clear();
  // Widths in characters, not bytes: the cells hold Polish letters.
  auto linia = [&linie](std::size_t i) { return i < linie.size() && linie[i]; };
  std::vector<std::size_t> szer(naglowki.size(), 0);
  for (std::size_t k = 0; k < szer.size(); ++k) szer[k] = LiczbaZnakow(naglowki[k]);
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    for (std::size_t k = 0; !linia(i) && k < wiersze[i].size() && k < szer.size(); ++k)
      szer[k] = std::max(szer[k], LiczbaZnakow(wiersze[i][k]) + 1);
  szerokosci_ = szer;
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const auto& w = wiersze[i];
    if (linia(i)) {
      ListBox1.Items().Add(w.empty() ? std::string() : w.front());
      continue;
    }
    std::string t;
    for (std::size_t k = 0; k < w.size() && k < szer.size(); ++k) {
      const std::string pole = k == 0 ? w[k] : " " + w[k];
      const std::size_t n = LiczbaZnakow(pole);
      const std::string wypelnienie(szer[k] > n ? szer[k] - n : 0, ' ');
      t += k == 0 ? wypelnienie + pole : pole + wypelnienie;
    }
    ListBox1.Items().Add(t);
  }
  UlozNaglowek();
}

std::string TFormListaKolumn::LiniaNaglowkow(const std::vector<std::string>& naglowki) const {
  std::string t;
  for (std::size_t k = 0; k < naglowki.size(); ++k) {
    const std::size_t n = LiczbaZnakow(naglowki[k]);
    const std::size_t s = k < szerokosci_.size() ? szerokosci_[k] : n;
    t += naglowki[k] + std::string(s > n ? s - n : 0, ' ');
  }
  return t;
}

std::vector<std::string> TFormListaKolumn::LinieZNaglowkiem() const {
  std::vector<std::string> l;
  if (!naglowki_.empty()) l.push_back(LiniaNaglowkow(naglowki_));
  for (const std::string& t : ListBox1.Items()) l.push_back(t);
  return l;
}

void TFormListaKolumn::UlozNaglowek() {
  ui::Backend& b = ui::App().GetBackend();
  HeaderControlLista.GetFont().Size = 8;
  ListBox1.GetFont().Name = "Courier New";
  ListBox1.GetFont().Size = 10;
  const ui::Font& pismoNaglowka = HeaderControlLista.GetFont();
  const ui::Font& pismoListy = ListBox1.GetFont();
  // The list's character pitch: 10 pixels on a large-font screen, else 9.
  const int skok = ui::Screen().PixelsPerInch() == 120 ? 10 : 9;
  HeaderControlLista.Sections.clear();
  int szerokosc = 0;
  for (std::size_t k = 0; k < naglowki_.size(); ++k) {
    // A column is widened until a run of its blanks in the list's font
    // holds the heading in the header's font with 12 pixels to spare; the
    // lines keep their widths.
    std::size_t w = k < szerokosci_.size() ? szerokosci_[k] : 0;
    const int tekst = b.TextExtent(pismoNaglowka, naglowki_[k]).cx + 12;
    while (b.TextExtent(pismoListy, std::string(w, ' ')).cx < tekst && w < 400) ++w;
    const int piksele = static_cast<int>(w + (k == 0 ? 1 : 0)) * skok;
    HeaderControlLista.AddSection(naglowki_[k], piksele).Alignment = ui::taCenter;
    szerokosc += piksele;
  }
  HeaderControlLista.UpdateLefts();
  const bool zNaglowkiem = !naglowki_.empty();
  if (!zNaglowkiem) {
    // A list without headings is as wide as its longest line.
    std::size_t n = 0;
    for (const std::string& l : ListBox1.Items()) n = std::max(n, LiczbaZnakow(l));
    szerokosc = static_cast<int>(n) * skok;
  }
  const int szerokoscListy = std::max(szerokosc + 25, 120);
  // Past 11 lines the list grows with them, down to the sketch's height
  // less 100.
  int wysokosc = 210;
  if (const int linii = ListBox1.Items().Count(); linii > 11) {
    wysokosc = linii * b.TextExtent(pismoListy, "A").cy + 10;
    if (const int granica = e_ && e_->WysokoscSzkicu ? e_->WysokoscSzkicu() - 100 : 0; granica > 0)
      wysokosc = std::min(wysokosc, granica);
  }
  HeaderControlLista.SetVisible(zNaglowkiem);
  // Only the model summary's heading answers a click.
  HeaderControlLista.SetEnabled(false);
  // The header and the list keep the widths of their columns (the lines
  // are padded to the header's sections); the buttons in rows under them,
  // "Węzły" only for a list of elements.
  ui::Describe(*this, {ui::Column{ui::Item(&HeaderControlLista).Size(szerokoscListy, 20).Collapse(),
                                  ui::Item(&ListBox1).Size(szerokoscListy, wysokosc)}
                           .Gap(0),
                       ui::Grid(4, {&SpeedButtonZapisz, ui::Item(&ButtonOK).Texts({"Zamknij"}), &CheckBoxNumery,
                                    dodatkowy_ ? ui::Item(dodatkowy_).Collapse() : ui::Empty(), &SpeedButtonSchowek,
                                    &SpeedButtonFormat, ui::Row{&SpeedButtonDruk, &SpeedButtonHelp}, ui::Empty(), ui::Empty(),
                                    ui::Empty(), ui::Item(&CheckBoxWezly).Collapse(), ui::Empty()})});
}

namespace {

std::string Dwucyfrowo(int x) { return (x < 10 ? "0" : "") + std::to_string(x); }

// The first line of a saved list: the model family and the version (its
// keyword in the language of the prints).
std::string LiniaWydania(const Edytor& e, TypModeluZadania t) {
  const char* rodzina = t <= TypModeluZadania::Rama3D ? "Tobrin6 Pręty"
                        : t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza ? "Tobrin6 Tarcze"
                        : t == TypModeluZadania::Plyta ? "Tobrin6 Płyty"
                                                      : "Tobrin6 Obiekty 3D";
  return std::string(rodzina) + "  " + CzytajOpisOpcji(e, "wersja", " 6.") + "24";
}

}  // namespace

// "Data: …; Czas: …; Zadanie: …; Typ: …" of today and the task.
std::string PiszNaglowekListy(const Edytor& e) {
  static const char* const typy[10] = {"Kratownica płaska", "Kratownica 3D", "Belka", "Rama płaska", "Ruszt",
                                       "Rama 3D", "Osiowa Symetria", "Tarcza", "Płyta", "Obiekt 3D"};
  const std::time_t teraz = std::time(nullptr);
  std::tm t{};
  localtime_r(&teraz, &t);
  const int typ = static_cast<int>(e.TypModelu());
  // The keywords and the model's name in the language of the prints.
  return CzytajOpisOpcji(e, "Data", ": ") + Dwucyfrowo(t.tm_mday) + "." + Dwucyfrowo(t.tm_mon + 1) + "." +
         std::to_string(t.tm_year + 1900) + "; " + CzytajOpisOpcji(e, "Czas", ": ") + Dwucyfrowo(t.tm_hour) + ":" +
         Dwucyfrowo(t.tm_min) + ":" + Dwucyfrowo(t.tm_sec) + "; " + CzytajOpisOpcji(e, "Zadanie", ": ") +
         e.zadanie.Nazwa + "; " + CzytajOpisOpcji(e, "Typ", ": ") +
         (typ >= 1 && typ <= 10 ? CzytajOpisOpcji(e, typy[typ - 1], "") : "");
}

HaslaListy HaslaListyWgPodpisu(const std::string& podpis) {
  struct Wpis {
    const char* podpis;
    const char* sufler;
    const char* pomoc;
  };
  static const Wpis hasla[] = {
      {"Współrzędne węzłów", "Pokaż/Węzły/Lista", nullptr},
      {"Lista prętów", "Pokaż/Elementy/Lista", nullptr},
      {"Lista płaskich", "Pokaż/Elementy/Lista", nullptr},
      {"Lista używanych przekrojów", "Pokaż/Przekroje/Lista", nullptr},
      {"Lista przegubów", "Pokaż/Przeguby/Lista", nullptr},
      {"Siły skupione", "Pokaż/Siły skupione/Lista", nullptr},
      {"Typy obciążeń liniowych", "Pokaż/Typy obc.liniowych/Lista", nullptr},
      {"Lista sił liniowych", "Pokaż/Obc.liniowe/Lista", nullptr},
      {"Typy ciągłych", "Ciśnienia/Lista typów", nullptr},
      {"Typy ciśnień", "Ciśnienia/Lista typów", nullptr},
      {"Lista wartości", "Ciśnienia/Lista", nullptr},
      {"Temperatury węzłowe", "Temperatura/Lista", nullptr},
      {"Lista skurczów", "Skurcze/Lista", nullptr},
      {"Lista naciągów", "Naciągi/Lista", nullptr},
      {"Przemieszczenia wstępne", "Przemieszczenia wstępne/Lista", nullptr},
      {"Sumy sił dla obciążeń", "Obciążenia/Sumy sił", nullptr},
      {"Masy skupione", "Pokaż/Masy skupione/Lista", nullptr},
      {"Warunki podporowe", "Pokaż/Podpory/Lista", nullptr},
      {"Lista typów podpór", "Pokaż/Podpory/Typy podpór", nullptr},
      {"Odebrane stopnie swobody", "Stopnie swobody/Lista", nullptr},
      {"Wezły zależne", "Węzły zależne/Lista", nullptr},
      {"Podłoże uwarstwione", "Podłoże/Lista", "Podłoże uwarstwione/Lista"},
      {"Podłoże jednorodne", "Podłoże/Lista", "Podłoże jednorodne/Lista"},
      {"Podłoże Winklera [MPa/m]", "Podłoże/Lista", "Podłoże Winklera/Lista"},
      {"Podłoże", "Elementy na podłożu/Lista", "Podłoże/Lista elementów"},
  };
  for (const Wpis& w : hasla)
    if (podpis == w.podpis) return {w.sufler, w.pomoc ? w.pomoc : w.sufler};
  return {};
}

void TFormListaKolumn::SpeedButtonHelpClick() {
  if (!e_) return;
  const HaslaListy h = HaslaListyWgPodpisu(Caption());
  if (!h.Pomoc.empty()) PokazPorade(*e_, 2, h.Pomoc);
  ButtonOK.SetFocus();
}

void TFormListaKolumn::UstawZadanie(Edytor& e) {
  e_ = &e;
  SpeedButtonHelp.SetVisible(!HaslaListyWgPodpisu(Caption()).Pomoc.empty());
  SpeedButtonDruk.SetVisible(true);
  SpeedButtonZapisz.SetVisible(true);
  SpeedButtonSchowek.SetVisible(true);
  // The list may now grow to the sketch's height.
  UlozNaglowek();
}

// The caption, the headings and then each row's fields (the runs of blanks
// between them) joined by TAB, every line ended by CR LF; an empty row is one
// blank. Copied once a window.
void TFormListaKolumn::SpeedButtonSchowekClick() {
  if (!e_) return;
  if (bufor_) {
    std::string t = "\r\n" + std::string(110, '-') + "\r\n";
    for (const std::string& l : ListBox1.Items()) t += l + "\r\n";
    ui::GetClipboard().SetAsText(t);
    SpeedButtonSchowek.SetEnabled(false);
    ButtonOK.SetFocus();
    return;
  }
  std::string t;
  {
    // The caption in the language of the prints.
    const TlumaczenieWydruku tlumaczenie(*e_);
    t = CzytajOpisOpcji(*e_, Caption(), "\r\n");
  }
  for (std::size_t k = 0; k < HeaderControlLista.Sections.size(); ++k)
    t += (k ? "\t" : "") + HeaderControlLista.Sections[k].Text;
  t += "\r\n";
  for (int i = 0; i < ListBox1.Items().Count(); ++i) {
    const std::string& linia = ListBox1.Items()[i];
    std::string w;
    std::size_t p = 0;
    while ((p = linia.find_first_not_of(' ', p)) != std::string::npos) {
      const std::size_t q = std::min(linia.find(' ', p), linia.size());
      w += (w.empty() ? "" : "\t") + linia.substr(p, q - p);
      p = q;
    }
    t += (w.empty() ? std::string(" ") : w) + "\r\n";
  }
  ui::GetClipboard().SetAsText(t);
  SpeedButtonSchowek.SetEnabled(false);
  OstrzezOBrakuTlumaczenia(*e_);
  ButtonOK.SetFocus();
}

std::vector<std::string> TFormListaKolumn::LiniePliku() const {
  std::vector<std::string> l;
  if (!e_) return l;
  const std::string kreska(140, '-');
  l = {LiniaWydania(*e_, e_->TypModelu()), kreska, PiszNaglowekListy(*e_), kreska,
       "Opis: " + e_->Naglowek().Temat.Tekst()};
  // The headings in the language of the prints, each filled out to its
  // column as on the screen.
  std::vector<std::string> przetlumaczone;
  for (const std::string& n : naglowki_) przetlumaczone.push_back(n.empty() ? n : CzytajOpisOpcji(*e_, n, ""));
  if (!naglowki_.empty()) l.push_back(LiniaNaglowkow(przetlumaczone));
  for (const std::string& t : ListBox1.Items()) l.push_back(t);
  return l;
}

void TFormListaKolumn::SpeedButtonDrukClick() {
  if (!e_) return;
  TabelaWydruku t;
  t.Podpis = Caption();
  if (bufor_) {
    // The buffer's lines as they stand, with no column headings; those
    // that begin without a blank in bold.
    for (const std::string& l : ListBox1.Items()) t.Linie.push_back(l);
    t.GrubeBezOdstepu = true;
    DrukujListe(*e_, t);
    ButtonOK.SetFocus();
    return;
  }
  {
    // The page header's headings in the language of the prints; those over
    // the list as they stand.
    const TlumaczenieWydruku tlumaczenie(*e_);
    std::vector<std::string> przetlumaczone;
    for (const std::string& n : naglowki_) przetlumaczone.push_back(n.empty() ? n : CzytajOpisOpcji(*e_, n, ""));
    t.NaglowekStrony = LiniaNaglowkowDruku(przetlumaczone, szerokosci_, "Atrybut", true);
    t.NaglowekTabeli = LiniaNaglowkowDruku(naglowki_, szerokosci_, "Opis", false);
    for (const std::string& l : ListBox1.Items()) t.Linie.push_back(l);
    DrukujListe(*e_, t);
  }
  OstrzezOBrakuTlumaczenia(*e_);
  ButtonOK.SetFocus();
}

void TFormListaKolumn::SpeedButtonZapiszClick() {
  if (!e_) return;
  std::error_code blad;
  SaveDialog.InitialDir = std::filesystem::current_path(blad).string();
  SaveDialog.FileName.clear();
  if (SaveDialog.Execute()) {
    // The name loses its first ".TXT" and gets ".TXT": a name typed without
    // it, or with a lower-case extension, still ends in ".TXT".
    std::string sciezka = SaveDialog.FileName;
    if (const std::size_t k = sciezka.find(".TXT"); k != std::string::npos) sciezka.erase(k, 4);
    sciezka += ".TXT";
    if (!platform::FileExists(sciezka) ||
        KomunikatEdytora(*e_, "PYTANIE", "Plik istnieje", "Zmienić jego zawartość?", "Tak", "Nie")) {
      std::vector<std::string> linie;
      {
        const TlumaczenieWydruku tlumaczenie(*e_);
        linie = LiniePliku();
      }
      if (!ZapiszPlikTekstowy(sciezka, linie)) KomunikatEdytora(*e_, "BŁĄD", "Nie można zapisać pliku", sciezka);
      OstrzezOBrakuTlumaczenia(*e_);
    }
  }
  ButtonOK.SetFocus();
}

namespace {

void PokazListaKolumn(Edytor* e, ui::TPoint& miejsce, const std::string& nazwa, const std::string& tytul,
           const std::vector<std::string>& naglowki, const std::vector<std::vector<std::string>>& wiersze,
           const std::vector<bool>& linie) {
  TFormListaKolumn d(nazwa, tytul, naglowki, wiersze, linie);
  if (e) d.UstawZadanie(*e);
  PokazListeKolumn(d, miejsce);
}

}  // namespace

int TFormListaKolumn::GoraOkna(int y) const {
  // A window whose bottom would pass the sketch opens at 50.
  if (e_ && e_->WysokoscSzkicu && y + Height() > e_->WysokoscSzkicu()) return 50;
  return y;
}

void PokazListeKolumn(TFormListaKolumn& d, ui::TPoint& miejsce) {
  miejsce.Y = d.GoraOkna(miejsce.Y);
  PokazWMiejscu(d, miejsce);
}

void PokazListeKolumn(ui::TPoint& miejsce, const std::string& nazwa, const std::string& tytul,
                      const std::vector<std::string>& naglowki, const std::vector<std::vector<std::string>>& wiersze,
                      const std::vector<bool>& linie) {
  PokazListaKolumn(nullptr, miejsce, nazwa, tytul, naglowki, wiersze, linie);
}

void PokazListeKolumn(Edytor& e, ui::TPoint& miejsce, const std::string& nazwa, const std::string& tytul,
                      const std::vector<std::string>& naglowki, const std::vector<std::vector<std::string>>& wiersze,
                      const std::vector<bool>& linie) {
  PokazListaKolumn(&e, miejsce, nazwa, tytul, naglowki, wiersze, linie);
}

namespace {

// The node list of an element pick: headings over their columns, "Węzły"
// under "Numer".
struct ProbkaListyWezlow : TFormListaKolumn {
  ProbkaListyWezlow()
      : TFormListaKolumn("TFormListy", "Współrzędne węzłów", {"Nr", " X[m] ", " Y[m] ", "  Z[m]  "},
                         {{"1", "0,0", "0,0", "0,0"}, {"2", "3,00", "4,00", "0,0"}, {"3", "5,00", "7,00", "6,00"}}) {
    UstawWezly(false, [](bool) {});
  }
};
// The load sums with the caller's "Momenty".
struct ProbkaSumSil : TFormListaKolumn {
  ui::SpeedButton SpeedButtonMom{this, "SpeedButtonMom"};
  ProbkaSumSil()
      : TFormListaKolumn("TFormListy", "Sumy sił dla obciążeń", {"Nr", "  X  ", "  Y  ", "  Z  ", "Nazwa"},
                         {{"1", "0,0", "0,0", "-36,0", "Ciężar własny"}, {"2", "10,0", "-5,0", "0,0", "Wiatr"}}) {
    SpeedButtonMom.SetCaption("Momenty");
    DodajPrzycisk(SpeedButtonMom);
  }
};

const ui::FormRegistration kRejestracjaListyWezlow{"Tobrin6", "TFormListaKolumn/węzły",
                                                   [] { return ui::MakeSample<ProbkaListyWezlow>(); }};
const ui::FormRegistration kRejestracjaSumSil{"Tobrin6", "TFormListaKolumn/sumy sił",
                                              [] { return ui::MakeSample<ProbkaSumSil>(); }};

}  // namespace

}  // namespace qd6::edytor
