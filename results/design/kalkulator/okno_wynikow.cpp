#include "results/design/kalkulator/okno_wynikow.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "komunikaty/komunikat.h"
#include "platform/pliki.h"
#include "results/design/kalkulator/okno_danych.h"
#include "results/design/kalkulator/rysunek_raportu.h"
#include "results/design/kalkulator/wspolna_strona.h"
#include "results/design/zelbet/strakon_biblioteka.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::zelbet {

namespace {
constexpr const char* NaglowekOkna = "Wymiarowanie pręta żelbetowego - Wyniki obliczeń";
}

// --------------------------------------------------------------- TForm8 ---

TForm8::TForm8(const wyniki::Wyniki& w, TDaneRaportu dane, const TFunkcjeStrakon& f, std::string folder, char separator)
    : Form("TForm8"), Dane(std::move(dane)), w_(w), F(f), folder_(std::move(folder)), separator_(separator) {
  SetBorderStyle(ui::bsSingle);
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Position = ui::poDesktopCenter;
  SetColor(KolorTlaOkien());
  SetClientSize(374, 474);
  Panel1.SetBounds(0, 0, 374, 474);
  Panel1.BevelInner = ui::bvLowered;
  Image1.SetBounds(2, 2, 370, 470);
  Image1.Transparent = true;
  Image1.SetPopupMenu(&PopupMenu1);
  SpeedButton1.SetBounds(342, 3, 23, 22);
  SpeedButton1.SetCaption("D");
  SpeedButton1.SetShowHint(true);
  SpeedButton2.SetBounds(318, 3, 23, 22);
  SpeedButton2.SetCaption("S");
  SpeedButton2.SetHint("Zapis wyników do schowka");
  SpeedButton2.SetShowHint(true);
  const char* podpowiedz = "Numer zestawu obciążeń dla którego są sprawdzane stany graniczne";
  Label1.SetBounds(216, 10, 48, 13);
  Label1.SetHint(podpowiedz);
  SpinEdit1.SetBounds(266, 3, 41, 22);
  SpinEdit1.SetHint(podpowiedz);
  PopupMenu1.Add("Schowek1", "Schowek")->OnClick = [this](ui::Component*) { Schowek1Click(); };
  PopupMenu1.Add("Drukuj1", "&Drukuj")->OnClick = [this](ui::Component*) { Drukuj1Click(); };
  PopupMenu1.Add("N1", "-");
  PopupMenu1.Add("Anuluj1", "&Anuluj");
  SpeedButton1.OnClick = [this](ui::Component*) { Drukuj1Click(); };
  SpeedButton2.OnClick = [this](ui::Component*) { Schowek1Click(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  OnShow = [this](ui::Component*) { FormShow(); };
  OnClose = [this](ui::Component*, ui::CloseAction& a) {
    OknoOtwarte = false;
    a = ui::caHide;  // the results window releases it
  };
  // FormCreate.
  OknoOtwarte = true;
  Label1.SetCaption("Zestaw nr");
  // The caption's own width may pass the 48 pixels of its place: it ends 2
  // pixels before the counter, whose place stays.
  Label1.SetLeft(std::min(216, SpinEdit1.Left() - 2 - Label1.Width()));
  SpinEdit1.MinValue = 1;
  SpinEdit1.MaxValue = 18;
  SpinEdit1.SetValue(1);
  SpinEdit1.OnChange = [this](ui::Component*) { FormShow(); };
}

TForm8::~TForm8() = default;

int TForm8::Zestaw() const { return std::clamp(SpinEdit1.Value(), 1, LiczbaKombinacji); }

void TForm8::FormActivate() {
  const bool slup = Dane.RodzajPreta == 0;
  Label1.SetVisible(slup);
  SpinEdit1.SetVisible(slup);
}

void TForm8::FormShow() {
  Panel1.SetCaption("");
  ui::Canvas& c = Image1.Canvas();
  c.FillRect(ui::Rect(0, 0, Image1.Width(), Image1.Height()));
  const int wysokosc = RysujRaportNaEkranie(c, Dane, Zestaw(), separator_, F, Image1.Height());
  if (wysokosc > Image1.Height()) {
    // A long report makes the picture, its panel and the window taller.
    Image1.SetHeight(wysokosc);
    Image1.Picture().SetSize(Image1.Width(), wysokosc);
    Panel1.SetHeight(wysokosc + 4);
    SetClientHeight(wysokosc + 4);
    ui::Canvas& d = Image1.Canvas();
    d.FillRect(ui::Rect(0, 0, Image1.Width(), wysokosc));
    RysujRaportNaEkranie(d, Dane, Zestaw(), separator_, F, wysokosc);
  }
  Image1.Invalidate();
}

void TForm8::Drukuj1Click() {
  DrukujCwiartke(w_, folder_, [&](ui::Canvas& c, int W, int H, int q) {
    const TCel cel = TCel::Papier(q, separator_);
    RysujRaport(c, W, H, cel, Dane, Zestaw(), Caption(), F);
  });
}

void TForm8::Schowek1Click() {
  ui::Bitmap b(800, 300);
  const TCel cel = TCel::Schowek(separator_);
  RysujRaport(b.Canvas(), 800, 300, cel, Dane, Zestaw(), Caption(), F);
  ui::GetClipboard().SetBitmapAndText(b, TekstRaportu(Dane, Zestaw(), Caption(), separator_, F));
}

// --------------------------------------------------------------- TForm3 ---

TForm3::TForm3(const wyniki::Wyniki& w, TWynikiKalkulatora wyniki, const TFunkcjeStrakon& f, std::string folder,
               char separator)
    : Form("TForm3"), Rysunek(std::move(wyniki), f), w_(w), F(f), folder_(std::move(folder)), separator_(separator) {
  SetCaption(NaglowekOkna);
  SetBorderStyle(ui::bsSingle);
  Position = ui::poScreenCenter;
  SetColor(KolorTlaOkien());
  ToolBar1.ShowCaptions = true;
  ToolButton1.SetCaption("Drukuj");
  ToolButton1.SetHint("Wydruk wyników|Wydruk wyników obliczeń zbrojenia pręta na drukarce");
  ToolButton1.SetShowHint(true);
  ToolButton3.Style = ui::tbsSeparator;
  ToolButton4.SetCaption("Schowek");
  ToolButton7.Style = ui::tbsSeparator;
  ToolButton2.SetCaption("Pomoc");
  Image1.SetHint("Zaznacz przekrój|Dwukrotne kliknięcie wybiera przekrój do sprawdzenia");
  Image1.SetShowHint(true);
  StatusBar1.AddPanel("", 10);
  for (int i = 0; i < 4; ++i) StatusBar1.AddPanel("", 110);
  // The tool bar across with the view buttons after its commands, the
  // picture of 896 x 580 in its lowered panel, the status bar under it. The
  // views' captions are set at activation by the member's kind.
  const auto przycisk = [](ui::ToolButton& b) {
    return ui::Fixed(b, b.Style == ui::tbsSeparator ? 8 : 76, 26);
  };
  const auto widok = [](ui::RadioButton& r, std::initializer_list<std::string> napisy) {
    return ui::Item(&r).Texts(napisy);
  };
  ui::Describe(*this, ui::Column{ui::Group(ToolBar1, ui::Row{przycisk(ToolButton1), przycisk(ToolButton3),
                                                             przycisk(ToolButton4), przycisk(ToolButton7),
                                                             przycisk(ToolButton2), ui::Space(16, 0),
                                                             ui::Group(GroupBox1,
                                                                       ui::Row{widok(RadioButton1, {"Zginanie Mz"}),
                                                                               widok(RadioButton2,
                                                                                     {"Zginanie My", "Skręcanie"})})}
                                                         .Gap(0)),
                                 ui::Group(Panel1, ui::Column{ui::Fixed(Image1, 896, 580)}.Margin(2)),
                                 ui::Fill(StatusBar1)}
                          .Margin(0)
                          .Gap(0));

  OnActivate = [this](ui::Component*) { FormActivate(); };
  // The report windows belong to the results window and close with it.
  OnClose = [this](ui::Component*, ui::CloseAction&) {
    for (auto& okno : WybraneOkna)
      if (okno && okno->Visible()) okno->Close();
  };
  ToolButton1.OnClick = [this](ui::Component*) { ToolButton1Click(); };
  ToolButton4.OnClick = [this](ui::Component*) { ToolButton4Click(); };
  ToolButton2.OnClick = [this](ui::Component*) { ToolButton2Click(); };
  // A view changes when the user picks its button.
  RadioButton1.OnClick = [this](ui::Component*) {
    if (!aktywacja_) ZmianaWidoku(1);
  };
  RadioButton2.OnClick = [this](ui::Component*) {
    if (!aktywacja_) ZmianaWidoku(2);
  };
  Image1.OnMouseMove = [this](ui::Component*, ui::ShiftState, int x, int y) { Image1MouseMove(x, y); };
  Image1.OnDblClick = [this](ui::Component*) { Image1DblClick(); };
}

TForm3::~TForm3() = default;

TCel TForm3::Ekran() const {
  TCel cel;
  cel.Separator = separator_;
  return cel;
}

void TForm3::Rysuj() {
  ui::Canvas& c = Image1.Canvas();
  c.FillRect(ui::Rect(1, 1, Image1.Width() - 1, Image1.Height() - 1));
  Rysunek.RysujWidok(c, Image1.Width(), Image1.Height(), Ekran());
  Image1.Invalidate();
}

void TForm3::FormActivate() {
  const bool belka = Rysunek.W.RodzajPreta == 1;
  if (Tag() == 0) {
    SetCaption(NaglowekOkna);
    Panel1.SetCaption("");
    SetTag(1);
    RadioButton1.SetCaption(belka || Rysunek.W.PrzypadekSciskania != 0 ? "Zginanie" : "Zginanie Mz");
    RadioButton2.SetCaption(belka ? "Skręcanie" : "Zginanie My");
    RadioButton2.SetVisible(Rysunek.JestDrugiWidok());
    aktywacja_ = true;
    RadioButton1.SetChecked(true);
    aktywacja_ = false;
    if (!belka) SetCaption(std::string(NaglowekOkna) + " dla momentu Mz");
  }
  Image1.SetHint("");
  // The slots of report windows closed since: their letters are free again.
  // This runs while the last of them is closing, so they are released later.
  for (int s = 0; s < 26; ++s)
    if (WybraneOkna[static_cast<std::size_t>(s)] && !WybraneOkna[static_cast<std::size_t>(s)]->OknoOtwarte) {
      zamkniete_.push_back(std::move(WybraneOkna[static_cast<std::size_t>(s)]));
      Rysunek.Zajete[static_cast<std::size_t>(s)] = false;
    }
  Rysuj();
}

void TForm3::ZmianaWidoku(int widok) {
  Rysunek.UstawWidok(widok);
  Rysuj();
  const bool belka = Rysunek.W.RodzajPreta == 1;
  const char* koniec = belka ? (widok == 1 ? " dla zginania" : " dla skręcania")
                             : (widok == 1 ? " dla momentu Mz" : " dla momentu My");
  SetCaption(std::string(NaglowekOkna) + koniec);
}

void TForm3::ToolButton1Click() {
  DrukujDwieCwiartki(w_, folder_, [&](ui::Canvas& c, int W, int H, int q) {
    const TCel cel = TCel::Papier(q, separator_);
    Rysunek.RysujWidok(c, W, H, cel);
  });
}

void TForm3::ToolButton4Click() {
  ui::Bitmap b(800, 600);
  const TCel cel = TCel::Schowek(separator_);
  Rysunek.RysujWidok(b.Canvas(), 800, 600, cel);
  ui::GetClipboard().SetBitmap(b);
  Rysuj();
}

void TForm3::ToolButton2Click() { PokazPomocKalkulatora(w_); }

void TForm3::Image1MouseMove(int x, int y) {
  auto& panele = StatusBar1.Panels;
  if (!Rysunek.NaElemencie(x, y)) {
    Image1.SetCursor(ui::crDefault);
    for (int i = 1; i <= 4; ++i) panele[static_cast<std::size_t>(i)].Text.clear();
    Image1.SetHint("|Wprowadź kursor na belkę aby zaznaczyć przekrój");
    return;
  }
  Image1.SetCursor(ui::crHandPoint);
  const double xm = Rysunek.XZPiksela(x);
  panele[1].Text = "X=" + Stale(xm, 3, separator_) + "m";
  Rysunek.XWybrane = std::clamp(xm, 0.0, Rysunek.W.KoniecPrzesla[static_cast<std::size_t>(Rysunek.W.LiczbaPrzesel)]);
  const double xw = Rysunek.XWybrane;
  const bool skrecanie = Rysunek.W.RodzajPreta == 1 && Rysunek.W.SgnSkrecanie && RadioButton2.Checked();
  const int dolne = Rysunek.LiczPretyDolneWPunkcie();
  panele[2].Text = skrecanie ? "" : "Nd=" + std::to_string(dolne) + "szt";
  Rysunek.XWybrane = xw;
  const int gorne = Rysunek.LiczPretyGorneWPunkcie();
  panele[3].Text = (skrecanie ? "N=" : "Ng=") + std::to_string(gorne) + "szt";
  Rysunek.XWybrane = xw;
  const double s = Rysunek.RozstawWPunkcie();
  panele[4].Text = s <= 0.998 ? "Sw=" + Stale(1000 * s, 0, separator_) + "mm" : "Sw=";
  Rysunek.XWybrane = xw;
  Image1.SetHint("Zaznacz przekrój|Dwukrotne kliknięcie wybiera przekrój do sprawdzenia");
}

void TForm3::Image1DblClick() {
  zamkniete_.clear();
  if (StatusBar1.Panels[1].Text.empty()) return;
  int slot = -1;
  for (int s = 0; s < 26 && slot < 0; ++s)
    if (!WybraneOkna[static_cast<std::size_t>(s)]) slot = s;
  const double x = Rysunek.XWybrane;
  const TDaneRaportu dane = Rysunek.DaneRaportu(x);
  const double xp = Rysunek.XWybrane;
  char litera = 0;
  if (slot >= 0) {
    litera = static_cast<char>('A' + slot);
    const std::string l(1, litera);
    auto okno = std::make_unique<TForm8>(w_, dane, F, folder_, separator_);
    okno->SpeedButton1.SetHint("Wydruk wyników dla przekroju " + l + "-" + l);
    okno->SetCaption(l + "-" + l + "    X=" + Stale(xp, 3, separator_) + "m");
    Rysunek.Zajete[static_cast<std::size_t>(slot)] = true;
    Rysunek.WybraneX[static_cast<std::size_t>(slot)] = xp;
    Rysunek.WybraneLitery[static_cast<std::size_t>(slot)] = litera;
    WybraneOkna[static_cast<std::size_t>(slot)] = std::move(okno);
  }
  // The mark on the screen's picture.
  Rysunek.RysujZnacznik(Image1.Canvas(), Image1.Height(), xp, litera);
  Image1.Invalidate();
  if (slot >= 0) WybraneOkna[static_cast<std::size_t>(slot)]->SetVisible(true);
}

namespace {

// The results window of a column designed in both planes (both views
// shown) on a snapshot without a calculation: an empty picture.
struct StanWynikow {
  wyniki::Wyniki w;
  TFunkcjeStrakon f{};
};

const ui::FormRegistration kRejestracjaWynikowKalkulatora{"Varnel6", "TForm3", [] {
  return ui::MakeSample<StanWynikow>([](StanWynikow& s) {
    TWynikiKalkulatora migawka;
    migawka.RodzajPreta = 0;
    migawka.PrzypadekSciskania = 0;
    return std::make_unique<TForm3>(s.w, std::move(migawka), s.f, std::string(), ',');
  });
}};

// The report window of a column's section (its combination counter shown),
// drawn with the formula library of the program folder.
const ui::FormRegistration kRejestracjaRaportuKalkulatora{"Varnel6", "TForm8", [] {
  return ui::MakeSample<StanWynikow>([](StanWynikow& s) {
    std::string komunikat;
    if (!Strakon().Kompletne() && !ZaladujStrakon(komunikat, platform::ProgramFolder())) throw std::runtime_error(komunikat);
    TDaneRaportu dane;
    dane.RodzajPreta = 0;
    dane.TytulElementu = "Słup nr 3";
    return std::make_unique<TForm8>(s.w, std::move(dane), Strakon(), std::string(), ',');
  });
}};

}  // namespace

}  // namespace qd6::zelbet
