#include "editor/okno/obciazenia/okno_calej_sumy.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/naglowek_zadania.h"
#include "editor/edytor.h"
#include "editor/okno/obciazenia/masy/masa_pole.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* const kSkrotyAtrybutow[5] = {"Wył", "Sta", "Zmi", "War", "Zal"};

// The first `n` characters of a UTF-8 text.
std::string PierwszeZnakiSumy(const std::string& s, std::size_t n) {
  std::size_t znaki = 0, i = 0;
  while (i < s.size() && znaki < n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++znaki;
  }
  return s.substr(0, i);
}

std::size_t DlugoscZnakow(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string DopelnijDo(std::string s, std::size_t n) {
  const std::size_t d = DlugoscZnakow(s);
  if (d < n) s.append(n - d, ' ');
  return s;
}

}  // namespace

TFormCalaSuma::TFormCalaSuma(Edytor& e, std::vector<TSchematObciazen> rekordy,
                             std::vector<obciazenia::SumyObciazen> sumy, int wysokoscSzkicu,
                             std::function<bool()> format)
    : Form("TFormCalaSuma"),
      e_(e),
      sumy_(std::move(sumy)),
      wysokoscSzkicu_(wysokoscSzkicu),
      format_(std::move(format)),
      dawnyTrybListy_(e.Liczby.TrybListy) {
  // While the dialog lives its numbers are written in the sums' format
  // (header byte 405), trailing zeros kept.
  e_.Liczby.TrybListy = true;
  SetCaption("Całkowita suma sił");
  SetBorderStyle(ui::bsDialog);
  HeaderControlSuma.AddSection("Nr", 30);
  HeaderControlSuma.AddSection("Obciążenie", 120);
  HeaderControlSuma.AddSection("Mnożnik", 70);
  CheckListBox.SetColor(ui::clInfoBk);
  CheckListBox.GetFont().Name = "Courier New";
  CheckListBox.GetFont().Size = 10;
  CheckListBox.ItemHeight = 16;
  EditSuma.SetReadOnly(true);
  EditSuma.SetColor(ui::clYellow);
  PanelRodzaj.BevelOuter = ui::bvNone;
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonObl.SetCaption("Obliczeniowe");
  RadioButtonObl.SetChecked(true);
  LabelMnoz.SetCaption("Mnożnik");
  EditMnoz.SetText("1,0");
  UpDownMnoz.Min = -32000;
  UpDownMnoz.Max = 32000;
  PokazMnoznik(false);
  GroupBox1.SetCaption("");
  RadioButtonCala.SetCaption("Całkowita suma sił");
  RadioButtonCala.SetChecked(true);
  RadioButtonWybrane.SetCaption("Sumy sił z wybranych obciążeń");
  CheckBoxCiagle.SetCaption("obc.ciągłe");
  CheckBoxCiagle.SetChecked(true);
  CheckBoxCiagle.SetVisible(e_.Naglowek().TypModelu == TypModeluZadania::Plyta);
  GroupBox2.SetCaption("");
  RadioButtonStale.SetCaption("Stałe");
  RadioButtonZmienne.SetCaption("Zmienne");
  RadioButtonWybr.SetCaption("Wybrane");
  RadioButtonWybr.SetChecked(true);
  GroupBox2.SetVisible(false);
  SpeedButtonFormat.SetCaption("Format");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");

  ui::Describe(*this, {
                          ui::Item(&HeaderControlSuma).Height(20).Fill(),
                          ui::Item(&CheckListBox).Lines(4).Fill(),
                          ui::Item(&EditSuma).Chars(40).Fill(),
                          ui::Group(PanelRodzaj, ui::Row{&RadioButtonChar, &RadioButtonObl, &LabelMnoz,
                                                         ui::Spin(EditMnoz, UpDownMnoz, 7)}),
                          ui::Group(GroupBox1, ui::Column{&RadioButtonCala, &RadioButtonWybrane, &CheckBoxCiagle}),
                          ui::Item(ui::Group(GroupBox2, ui::Row{&RadioButtonStale, &RadioButtonZmienne,
                                                                &RadioButtonWybr}))
                              .Collapse(),
                          ui::Buttons{&SpeedButtonFormat, &SpeedButtonHelp, ui::Stretch(), &ButtonOK},
                      });

  // Each case: "(" + attribute + ") " + name, at most 40 characters.
  for (const TSchematObciazen& r : rekordy) {
    Schemat s;
    s.Atrybut = r.Atrybut;
    s.Zrodlo = r.SchematZrodlowy;
    const char* skrot = r.Atrybut < 5 ? kSkrotyAtrybutow[r.Atrybut] : kSkrotyAtrybutow[0];
    s.Tytul = PierwszeZnakiSumy("(" + std::string(skrot) + ") " + r.Nazwa.Tekst(), 40);
    Schematy.push_back(std::move(s));
  }
  sumy_.resize(Schematy.size());

  RadioButtonChar.OnClick = [this](ui::Component*) { ZmienRodzaj(false); };
  RadioButtonObl.OnClick = [this](ui::Component*) { ZmienRodzaj(true); };
  CheckListBox.OnClick = [this](ui::Component*) { KlikListy(); };
  // Enter gives every ticked case the typed multiplier.
  EditMnoz.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    UstawMnoznikZaznaczonym(TekstNaLiczbe(e_.Liczby, EditMnoz.Text()), false);
  };
  // The arrows step the shown multiplier by 0,1 (not below 0,1) and give it
  // to every ticked case, which is marked so.
  UpDownMnoz.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double m = TekstNaLiczbe(e_.Liczby, EditMnoz.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    m = std::max(0.1, std::round(m * 1e4) / 1e4);
    EditMnoz.SetText(UstawSeparatorDziesietny(TekstStaly(m, 4), e_.Liczby.KropkaDziesietna));
    UstawMnoznikZaznaczonym(m, true);
  };
  RadioButtonCala.OnClick = [this](ui::Component*) {
    SetCaption("Całkowita suma sił");
    for (Schemat& s : Schematy) s.Wliczony = true, s.Oznaczony = false;
    GroupBox2.SetVisible(false);
    Buduj();
  };
  RadioButtonWybrane.OnClick = [this](ui::Component*) {
    SetCaption("Suma sił z wybranych obciążeń");
    for (Schemat& s : Schematy) s.Wliczony = true;
    PokazMnoznik(false);
    GroupBox2.SetVisible(true);
    RadioButtonWybr.SetChecked(true);
    Buduj();
  };
  RadioButtonStale.OnClick = [this](ui::Component*) {
    for (Schemat& s : Schematy) s.Wliczony = s.Atrybut == Staly;
    Buduj();
  };
  RadioButtonZmienne.OnClick = [this](ui::Component*) {
    for (Schemat& s : Schematy) s.Wliczony = s.Atrybut != Staly;
    Buduj();
  };
  RadioButtonWybr.OnClick = [this](ui::Component*) {
    for (Schemat& s : Schematy) s.Wliczony = true;
    Buduj();
  };
  CheckBoxCiagle.OnClick = [this](ui::Component*) { PiszWynik(); };
  SpeedButtonFormat.OnClick = [this](ui::Component*) {
    if (format_) static_cast<void>(format_());  // "Anuluj" leaves the format as it was: the list is built alike
    Buduj();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, TrybWybranych() ? "Suma sił z wybranych obciążeń" : "Całkowita suma sił");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    e_.Liczby.TrybListy = dawnyTrybListy_;
    SetModalResult(ui::mrOk);
  };
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    FormActivate();
  };
  SetColor(KolorTlaOkien());
}

TFormCalaSuma::~TFormCalaSuma() { e_.Liczby.TrybListy = dawnyTrybListy_; }

void TFormCalaSuma::PokazMnoznik(bool pokaz) {
  LabelMnoz.SetVisible(pokaz);
  EditMnoz.SetVisible(pokaz);
  UpDownMnoz.SetVisible(pokaz);
}

// "Charakterystyczne": every multiplier 1; "Obliczeniowe": the design
// factors. In the all-cases mode the marks of the arrows go.
void TFormCalaSuma::ZmienRodzaj(bool obliczeniowe) {
  if (obliczeniowe)
    MnoznikiObliczeniowe();
  else
    for (Schemat& s : Schematy) s.Mnoznik = 1.0;
  if (!TrybWybranych())
    for (Schemat& s : Schematy) s.Oznaczony = false;
  PokazMnoznik(false);
  Buduj();
}

void TFormCalaSuma::FormActivate() {
  // "Obliczeniowe" is the choice the dialog opens with: its multipliers are
  // the cases' design factors from the start, so that the sum it names is
  // the sum it shows.
  MnoznikiObliczeniowe();
  for (Schemat& s : Schematy) s.Wliczony = true;
  Buduj();
  ButtonOK.SetFocus();
}

// The design factors of the cases: those of .AEN when it holds a record
// for every case (the permanent factor for a permanent case, the variable
// one otherwise; a factor not set takes its default), else 1,35 and 1,5.
void TFormCalaSuma::MnoznikiObliczeniowe() {
  std::vector<TWspolczynnikiEN> aen;
  const bool zPliku = e_.Pliki().AEN.Istnieje() && e_.Pliki().AEN.CzytajWszystkie(aen) == StanPliku::Ok &&
                      aen.size() >= Schematy.size();
  for (std::size_t k = 0; k < Schematy.size(); ++k) {
    Schemat& s = Schematy[k];
    const bool staly = s.Atrybut == Staly;
    double m = staly ? 1.35 : 1.5;
    if (zPliku) {
      const double z = staly ? aen[k].GammaStale : aen[k].GammaZmienne;
      if (z != 0) m = z;
    }
    s.Mnoznik = m;
  }
}

void TFormCalaSuma::UstawMnoznikZaznaczonym(double m, bool oznacz) {
  for (std::size_t k = 0; k < Schematy.size(); ++k)
    if (CheckListBox.Checked(static_cast<int>(k))) {
      Schematy[k].Mnoznik = m;
      if (oznacz) Schematy[k].Oznaczony = true;
    }
  Buduj();
}

void TFormCalaSuma::KlikListy() {
  const int i = CheckListBox.ItemIndex();
  PokazMnoznik(false);
  if (TrybWybranych()) {
    if (i >= 0 && i < static_cast<int>(Schematy.size())) {
      Schematy[static_cast<std::size_t>(i)].Wliczony = !Schematy[static_cast<std::size_t>(i)].Wliczony;
      Buduj();
    }
    return;
  }
  if (!RadioButtonObl.Checked()) return;
  for (std::size_t k = 0; k < Schematy.size(); ++k)
    if (CheckListBox.Checked(static_cast<int>(k))) {
      EditMnoz.SetText(UstawSeparatorDziesietny(TekstStaly(Schematy[k].Mnoznik, 4), e_.Liczby.KropkaDziesietna));
      PokazMnoznik(true);
      return;
    }
}

void TFormCalaSuma::Buduj() {
  for (double& s : Suma) s = 0;
  const bool obliczeniowe = RadioButtonObl.Checked();
  std::vector<std::string> numery, mnozniki;
  std::size_t szerNumeru = 0, szerTytulu = 0, szerMnoznika = 0;
  for (std::size_t k = 0; k < Schematy.size(); ++k) {
    const Schemat& s = Schematy[k];
    std::string numer = " " + std::to_string(k + 1) + (s.Zrodlo > 0 ? "." + std::to_string(s.Zrodlo) : "") + " ";
    if (s.Wliczony)
      for (int c = 0; c < 3; ++c) Suma[c] += obliczeniowe ? sumy_[k].P[c] * s.Mnoznik : sumy_[k].P[c];
    std::string mnoznik = UstawSeparatorDziesietny(TekstStaly(s.Mnoznik, 4), e_.Liczby.KropkaDziesietna);
    szerNumeru = std::max(szerNumeru, DlugoscZnakow(numer));
    szerTytulu = std::max(szerTytulu, DlugoscZnakow(s.Tytul));
    szerMnoznika = std::max(szerMnoznika, DlugoscZnakow(mnoznik));
    numery.push_back(std::move(numer));
    mnozniki.push_back(std::move(mnoznik));
  }
  // Number, title and multiplier columns, each as wide as its widest text.
  std::vector<std::string> linie;
  for (std::size_t k = 0; k < Schematy.size(); ++k)
    linie.push_back(DopelnijDo(numery[k], szerNumeru) + DopelnijDo(" " + Schematy[k].Tytul, szerTytulu + 2) + "    " +
                    DopelnijDo(mnozniki[k], szerMnoznika));
  CheckListBox.Items().Clear();
  for (const std::string& l : linie) CheckListBox.Items().Add(l);
  for (std::size_t k = 0; k < Schematy.size(); ++k)
    CheckListBox.SetChecked(static_cast<int>(k), TrybWybranych() ? Schematy[k].Wliczony : Schematy[k].Oznaczony);
  PiszWynik();

  // The header's columns: 9 pixels a character (10 at 120 dots per inch),
  // at least as wide as their titles; the list 25 pixels wider and, with
  // more than 3 cases, as high as its lines (at most the sketch's height
  // less 200).
  const int znak = ui::Screen().PixelsPerInch() >= 120 ? 10 : 9;
  const std::size_t szer[3] = {szerNumeru, szerTytulu + 3, szerMnoznika + 4};
  int razem = 0;
  for (std::size_t c = 0; c < 3 && c < HeaderControlSuma.Sections.size(); ++c) {
    ui::HeaderSection& h = HeaderControlSuma.Sections[c];
    h.Width = std::max(static_cast<int>(szer[c]) * znak, static_cast<int>(DlugoscZnakow(h.Text)) * znak + 8);
    // The first column also spans the lines' tick boxes.
    if (c == 0) h.Width += 20;
    razem += h.Width;
  }
  HeaderControlSuma.UpdateLefts();
  const int linia = CheckListBox.ItemHeight;
  int wysokosc = static_cast<int>(std::max<std::size_t>(Schematy.size(), 3)) * linia + 10;
  if (wysokoscSzkicu_ > 200) wysokosc = std::min(wysokosc, std::max(wysokoscSzkicu_ - 200, 3 * linia + 10));
  ui::Resize(*this, HeaderControlSuma, razem + 25, 20);
  ui::Resize(*this, CheckListBox, razem + 25, wysokosc);
  if (wysokoscSzkicu_ > 0 && Top() + Height() > wysokoscSzkicu_) SetTop(10);
}

void TFormCalaSuma::PiszWynik() {
  std::string t;
  const char* nazwy[3] = {"X=", " Y=", " Z="};
  auto liczba = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 6, 4, v); };
  for (int c = 0; c < 3; ++c)
    if (Suma[c] != 0) t += nazwy[c] + liczba(Suma[c]);
  t += " kN";
  if (e_.Naglowek().TypModelu == TypModeluZadania::Plyta && CheckBoxCiagle.Checked()) {
    if (pole_ < 0) {
      TMasaIPole m;
      pole_ = LiczMaseIPole(e_, false, m) ? m.PolePlaskich : 0;
    }
    if (pole_ > 0) t += " / " + liczba(pole_) + " m^2 = " + liczba(Suma[2] / pole_) + " kPa";
  }
  EditSuma.SetText(t);
}

namespace {

const ui::FormRegistration kRejestracjaCalejSumy{"Tobrin6", "TFormCalaSuma", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Plyta;
    std::vector<TSchematObciazen> war(3);
    war[0].Nazwa.Ustaw("Ciężar własny");
    war[0].Atrybut = Staly;
    war[1].Nazwa.Ustaw("Użytkowe na całej płycie");
    war[1].Atrybut = Zmienny;
    war[2].Nazwa.Ustaw("Śnieg");
    war[2].Atrybut = Zmienny;
    war[2].SchematZrodlowy = 2;
    std::vector<obciazenia::SumyObciazen> sumy(3);
    sumy[0].P[2] = -120;
    sumy[1].P[2] = -60;
    sumy[2].P[0] = 4.5, sumy[2].P[2] = -30;
    auto f = std::make_unique<TFormCalaSuma>(e, std::move(war), std::move(sumy), 700);
    f->FormActivate();
    f->RadioButtonWybrane.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
