// The list window: building on activation, the columns and the window's
// size, printing, saving to a text file and copying to the clipboard.
#include "results/listy/okno_listy.h"
#include "results/listy/plik_sil.h"
#include "results/listy/opis_wydruku.h"

#include <algorithm>
#include <filesystem>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "platform/pliki.h"
#include "results/listy/format_liczb.h"
#include "results/listy/otwieracze.h"
#include "results/listy/wyjscie.h"
#include "ui/clipboard.h"
#include "ui/printer.h"

namespace qd6::wyniki {

TFormListy::TFormListy(Wyniki& w, std::function<void(TLista&)> buduj)
    : Form("TFormListy"), w_(w), buduj_(std::move(buduj)) {
  SetCaption("FormListy");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(520, 300);
  // The designed place: below the main window's tool rows.
  SetTop(100);
  HeaderControlLista.SetBounds(4, 4, 400, 17);
  HeaderControlLista.GetFont().Size = 8;
  ListBoxMax.SetBounds(4, 22, 400, 240);
  ListBoxMax.SetHint("Użyj dwukliku");
  ListBoxMin.SetBounds(4, 266, 400, 240);
  ListBoxMin.SetVisible(false);
  for (ui::ListBox* b : {&ListBoxMax, &ListBoxMin}) {
    b->GetFont().Name = "Courier New";
    b->GetFont().Size = 10;
  }
  Bevel1.SetBounds(408, 4, 2, 252);
  Panel1.SetBounds(416, 4, 96, 252);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetBounds(4, 4, 24, 22);
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    for (const std::string& h : HaslaSuflera) PokazOpisHasla(w_.Sufler, 2, h);
  };
  LabelNr.SetBounds(32, 8, 60, 13);
  SpeedButtonDruk.SetCaption("Drukuj");
  SpeedButtonDruk.SetHint("Drukowanie listy");
  SpeedButtonDruk.SetBounds(4, 32, 88, 24);
  SpeedButtonDruk.OnClick = [this](ui::Component*) { DrukujListeClick(); };
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonZapisz.SetHint("Zapisanie listy do pliku dyskowego");
  SpeedButtonZapisz.SetBounds(4, 60, 88, 24);
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { LabelZapiszClick(); };
  ZwyklyPlik.OnClick = [this](ui::Component*) { ZapiszListeDoPliku(); };
  // The force file of a reaction list, the displacement file of a
  // displacement list.
  for (auto [pozycja, rodzaj] : {std::pair{&PlikSilowy, PlikSil}, std::pair{&PlikMax, PlikSilMax}, std::pair{&PlikMin, PlikSilMin}})
    pozycja->OnClick = [this, rodzaj = rodzaj](ui::Component*) {
      ZapiszPlikSilowy(w_, w_.Rysunek.ZbiorWyboru, rodzaj, Lista.Rodzaj == RodzajListy::Przemieszczenia);
    };
  PlikPodporowy.OnClick = [this](ui::Component*) { ZapiszPlikPodpor(w_); };
  SpeedButtonSchowek.SetCaption("Schowek");
  SpeedButtonSchowek.SetHint("Zaisanie listy do schowka");
  SpeedButtonSchowek.SetBounds(4, 88, 88, 24);
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { SpeedButtonSchowekClick(); };
  // "Format": the number format of lists, the list built again with the
  // new decimals; in the variant chooser it reads "Anuluj".
  SpeedButtonFormat.SetCaption("Format");
  SpeedButtonFormat.SetBounds(4, 146, 88, 24);
  SpeedButtonFormat.OnClick = [this](ui::Component*) {
    if (WyborWariantu) {
      SetModalResult(ui::mrAbort);
      return;
    }
    if (PokazFormatLiczb(w_)) BudujListe();
    ButtonOK.SetFocus();
  };
  ListBoxMax.OnDblClick = [this](ui::Component*) {
    if (WyborWariantu) {
      if (ListBoxMax.ItemIndex() >= 0) ButtonOK.Click();
      return;
    }
    // The reports exist for linear statics only.
    if (w_.NaglowekZadania.RodzajObliczen != 0) return;
    // Nor while the RC design panel works on one of several design sets.
    if (w_.Okno.PanelWymiaruWidoczny && w_.Okno.PanelWymiaruWidoczny()) {
      const std::int64_t zestawy = w_.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow();
      if (zestawy > 1 || (zestawy == 1 && w_.ZelbetPlyt.NrMiejsca > 1)) return;
    }
    if (ListaObiektuStali) RaportPretaObiektu();
  };
  ListBoxMax.OnClick = [this](ui::Component*) {
    if (ListaObiektuStali) SpeedButtonZapisz.SetVisible(ListBoxMax.ItemIndex() >= 0);
  };
  CheckBoxNumery.SetCaption("Numer");
  CheckBoxNumery.SetHint("Numeracja własna lub kolejna");
  CheckBoxNumery.SetBounds(4, 120, 88, 17);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  ButtonOK.SetBounds(4, 220, 88, 25);
  ButtonOK.OnClick = [&w, this](ui::Component*) {
    w_.Listy.OknoListyOtwarte = false;
    w.Liczby.StalyFormat = false;
    SetModalResult(ui::mrOk);
  };
  for (ui::Label* e : {&LabelCzas, &LabelIter, &LabelBlad}) e->SetVisible(false);
  SaveDialog.Filter = "*.TXT|*.TXT";
  OnActivate = [this](ui::Component*) { FormActivate(); };
  // While a list window exists every number of a column keeps its decimals.
  w_.Listy.OknoListyOtwarte = true;
  w.Liczby.StalyFormat = true;
}

TFormListy::~TFormListy() {
  w_.Listy.OknoListyOtwarte = false;
  w_.Liczby.StalyFormat = false;
}

void TFormListy::FormActivate() {
  if (aktywowane_) return;
  aktywowane_ = true;
  if (w_.Sufler.PokazSuflera)
    for (const std::string& h : HaslaSuflera) PokazOpisHasla(w_.Sufler, 1, h);
  if (ListaObiektuStali) SpeedButtonZapisz.SetVisible(ListBoxMax.ItemIndex() >= 0);
  CheckBoxNumery.SetChecked(w_.Listy.NumeracjaWlasna);
  CheckBoxNumery.OnClick = [this](ui::Component*) { CheckBoxNumeryClick(); };
  BudujListe();
  // The chooser opens on its current variant.
  if (WyborWariantu) ListBoxMax.SetItemIndex(w_.NaglowekZadania.AktualnySchemat - 1);
  ButtonOK.SetFocus();
}

void TFormListy::BudujListe() {
  Lista.Max.clear();
  Lista.Min.clear();
  Lista.Naglowki.fill("");
  Lista.Szerokosci.fill(0);
  Lista.Naglowki[0] = "Nr";
  Lista.TytulSzerokosci.clear();
  Lista.EtykietaCzas.clear();
  Lista.EtykietaIter.clear();
  Lista.EtykietaBlad.clear();
  if (buduj_) buduj_(Lista);
  SetCaption(Lista.Tytul);
  ListBoxMax.Items().Clear();
  ListBoxMin.Items().Clear();
  for (const std::string& s : Lista.Max) ListBoxMax.Items().Add(s);
  for (const std::string& s : Lista.Min) ListBoxMin.Items().Add(s);
  UstawKolumny();
}

void TFormListy::UstawKolumny() {
  // The list font's character: 9 pixels wide, 16 high.
  constexpr int znak = 9, wysokoscLinii = 16;
  HeaderControlLista.Sections.clear();
  int szerokosc = 0;
  for (int k = 0; k < Lista.LiczbaKolumn && k < 12; ++k) {
    const int s = znak * (Lista.Szerokosci[k] + (k == 0 ? 1 : 0));
    ui::HeaderSection& h = HeaderControlLista.AddSection(Lista.Naglowki[k], s);
    h.Alignment = Lista.WyrownanieNaglowkow[static_cast<std::size_t>(k)];
    szerokosc += s;
  }
  HeaderControlLista.UpdateLefts();
  const int tytul =
      static_cast<int>(LiczbaZnakow(Lista.TytulSzerokosci.empty() ? Lista.Tytul : Lista.TytulSzerokosci)) * znak;
  if (tytul / 2 + 10 > szerokosc) szerokosc = tytul / 2 + 10;
  szerokosc += 25;
  const int linie = static_cast<int>(Lista.Max.size());
  int H = w_.Rysunek.WysokoscRysunku > 0 ? w_.Rysunek.WysokoscRysunku : 600;
  if (Lista.DwieListy) H /= 2;
  int wysokosc = ListBoxMax.Height();
  if (linie > 10) wysokosc = std::max(100, std::min(linie * wysokoscLinii + 10, H - 100));
  // The report lines under the list: the box gives up their text heights
  // and three tenths of one more.
  const std::pair<ui::Label*, const std::string*> etykiety[] = {
      {&LabelCzas, &Lista.EtykietaCzas}, {&LabelIter, &Lista.EtykietaIter}, {&LabelBlad, &Lista.EtykietaBlad}};
  int raport = 0;
  for (const auto& [e, tekst] : etykiety) {
    raport += tekst->empty() ? 0 : 1;
    // The list is at least as wide as its report lines (the dialog font's
    // characters at most 7 pixels wide).
    szerokosc = std::max(szerokosc, static_cast<int>(LiczbaZnakow(*tekst)) * 7 + 12);
  }
  const int skrot = raport == 0 ? 0 : (raport * 10 + 3) * wysokoscLinii / 10;
  const int calosc = wysokosc;
  wysokosc = std::max(wysokoscLinii * 3, wysokosc - skrot);
  ListBoxMax.SetBounds(4, 22, szerokosc, wysokosc);
  HeaderControlLista.SetWidth(szerokosc);
  int y = 22 + wysokosc + 4;
  for (const auto& [e, tekst] : etykiety) {
    e->SetVisible(!tekst->empty());
    if (tekst->empty()) continue;
    e->SetCaption(*tekst);
    e->SetBounds(8, y, szerokosc - 4, wysokoscLinii - 2);
    y += wysokoscLinii;
  }
  if (raport > 0) wysokosc = std::max(calosc, y - 22);
  ListBoxMin.SetBounds(4, 22 + wysokosc + 4, szerokosc, wysokosc);
  ListBoxMin.SetVisible(Lista.DwieListy);
  const int wys = Lista.DwieListy ? 2 * wysokosc + 20 : wysokosc + 12;
  Bevel1.SetBounds(4 + szerokosc + 4, 4, 2, wys);
  Panel1.SetBounds(Bevel1.Left() + 12, 4, 96, std::max(wys, 250));
  ButtonOK.SetTop(Panel1.Height() - ButtonOK.Height() - 1);
  SetClientSize(Panel1.Left() + Panel1.Width() + 12, std::max(wys, 250) + 30);
  // A window reaching below the main picture moves up.
  if (w_.Rysunek.WysokoscRysunku > 0 && Top() + Height() > w_.Rysunek.WysokoscRysunku) SetTop(40);
}

void TFormListy::CheckBoxNumeryClick() {
  w_.Listy.NumeracjaWlasna = CheckBoxNumery.Checked();
  if (w_.Okno.Przerysuj) w_.Okno.Przerysuj();
  BudujListe();
}

void TFormListy::PrzetlumaczListeZelbetu() {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const std::int32_t jezyk = w_.NaglowekZadania.JezykOpisow;
  if (!s.TrybListyZelbetu || jezyk < 1 || jezyk > 3 || !s.Okno.PrzetlumaczListe) return;
  // The list's own numbers drop their trailing zeros, as when it was
  // shown; the columns of the window keep theirs.
  const bool staly = w_.Liczby.StalyFormat;
  w_.Liczby.StalyFormat = false;
  s.Okno.PrzetlumaczListe();
  w_.Liczby.StalyFormat = staly;
  BudujListe();
}

void TFormListy::DrukujListeClick() {
  PrzetlumaczListeZelbetu();
  if (!OpisWydrukuListy(w_, Lista)) return;
  ui::Printer& p = ui::GetPrinter();
  if (!p.Printing()) {
    p.Title = Lista.Tytul;
    ui::PrintDialog dialog;
    if (!dialog.Execute()) return;
  }
  if (!DrukujListe(w_, Lista) && !p.Printing())
    Komunikat(w_, "BŁĄD", "Nie można rozpocząć wydruku", p.OutputFileName());
}

void TFormListy::ZapiszListeDoPliku() {
  const std::filesystem::path folder = std::filesystem::current_path();
  w_.Listy.TrybWyjscia = 1;
  SaveDialog.InitialDir = folder.string();
  SaveDialog.FileName.clear();
  const bool wybrany = SaveDialog.Execute();
  std::string sciezka = SaveDialog.FileName;
  std::error_code e;
  std::filesystem::current_path(folder, e);
  if (wybrany) {
    // The name typed without the extension gets ".TXT".
    std::string koniec = sciezka.size() >= 4 ? sciezka.substr(sciezka.size() - 4) : "";
    std::transform(koniec.begin(), koniec.end(), koniec.begin(), [](unsigned char c) { return std::toupper(c); });
    if (koniec != ".TXT") sciezka += ".TXT";
    PrzetlumaczListeZelbetu();
    const bool pisz = !platform::FileExists(sciezka) || !PokazKomunikat({"PYTANIE", "Plik istnieje", "Zmienić go?", "Nie", "Tak"});
    if (pisz && !wyniki::ZapiszListeDoPliku(w_, Lista, sciezka)) Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", sciezka);
  }
  w_.Listy.TrybWyjscia = 0;
}

void TFormListy::RaportPretaObiektu() {
  const int i = ListBoxMax.ItemIndex();
  if (i < 0 || i >= ListBoxMax.Items().Count()) return;
  std::string linia = ListBoxMax.Items()[i];
  linia.erase(0, std::min(linia.size(), linia.find_first_not_of(' ')));
  const double m = TekstNaLiczbe(w_.Liczby, linia.substr(0, linia.find(' ')));
  if (m < 1) return;
  // The member's block follows the m-th separator line; a file that ends
  // first shows nothing.
  std::vector<std::string> linie;
  if (!CzytajAnalize(w_.Sciezka("WST"), static_cast<int>(m), linie)) return;
  const TBuforListy bufor = w_.BuforListy;
  w_.BuforListy.Linie = std::move(linie);
  if (w_.Okno.PokazZestawienie) w_.Okno.PokazZestawienie();
  w_.BuforListy = bufor;
}

void TFormListy::LabelZapiszClick() {
  // In the steel object's list "Lista" shows the member's report in place
  // of saving.
  if (ListaObiektuStali) {
    RaportPretaObiektu();
    return;
  }
  if (Lista.Rodzaj != RodzajListy::Reakcje && Lista.Rodzaj != RodzajListy::Przemieszczenia && !Lista.Podatnosci) {
    ZapiszListeDoPliku();
    return;
  }
  const bool obwiednia = w_.BiezacyWariant <= 0, sily = !Lista.Podatnosci;
  const UstawieniaWynikow& m = w_.Menu;
  if (Lista.Rodzaj == RodzajListy::Przemieszczenia) {
    // The displacement list offers its file of displacements for a variant
    // and the envelope alike; the extreme items stay as the last reaction
    // list left them.
    PlikSilowy.SetCaption("Plik z przemieszczeniami");
    PlikSilowy.SetVisible(true);
  } else {
    PlikSilowy.SetCaption("Plik z siłami");
    PlikSilowy.SetVisible(sily && !obwiednia);
    PlikMax.SetVisible(sily && obwiednia && (m.RazemObw || m.MaxObw));
    PlikMin.SetVisible(sily && obwiednia && (m.RazemObw || m.MinObw));
  }
  PlikPodporowy.SetVisible(Lista.Podatnosci);
  PopupMenuListaRea.Popup(Left() + SpeedButtonZapisz.Left(), Top() + SpeedButtonZapisz.Top());
}

void TFormListy::SpeedButtonSchowekClick() {
  w_.Listy.TrybWyjscia = 1;
  ui::GetClipboard().SetAsText(TekstSchowka(w_, Lista));
  SpeedButtonSchowek.SetEnabled(false);
  w_.Listy.TrybWyjscia = 0;
}

}  // namespace qd6::wyniki
