#include "komunikaty/okno_klawiszy.h"

#include <algorithm>
#include <utility>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

namespace {

char ZnakCyfry(std::size_t k) { return k == 9 ? '0' : static_cast<char>('1' + k); }

}  // namespace

std::array<TOpisKlawisza, 26> LiteryKlawiszy() {
  return {{
      {"A - podkład CAD", "A - zmiana grubości linii CAD"},
      {"B - brzegi modelu", "B - brzegi i krawędzie powłoki 3D"},
      {"C - cały model po fragmencie", "C - usunięty fragment"},
      {"D - odchyłka wyboru", "D - forma pokazania ciśnień itp."},
      {"E - usuwa odczyty", "E - ukrywa/pokazuje odczyty"},
      {"F - format liczb", "F - zmiana znaku dziesiętnego"},
      {"G - pokazuje grubości", "G - forma pokazania grubości"},
      {"H - pokazuje suflera", "H - sufler aktualnego okna "},
      {"I - zmiana wielkości chwytów", "I - zmiana wielkości ikony"},
      {"J - wybór grupy elementów", "J - zadawanie grup elementów"},
      {"K - strony elementów powłoki", "K - zmiana strony powłoki"},
      {"L - odczyt odległości", "L - odległość ze środkiem"},
      {"M - pokazywanie wartości", "M - zmiana położenia plakietek"},
      {"N - pręty-powłoki/zarys siatki", "N - belki w płycie"},
      {"O - pokaż osie i poziomy", "O - wybór osi i poziomów"},
      {"P - podpory", "P - tylko słupy lub ściany"},
      {"Q - skala powiększenia rolki", "Q - przyrost o 20%"},
      {"R - rysunek", "R - stałe dane podpisu"},
      {"S - zarys słupów", "S - zapisuje kopię zadania"},
      {"T - podłoże", "T - forma pokazania podłoża"},
      {"U - usuwa jeden odczyt", "U - układy ścian w płycie"},
      {"V - układy elementowe", "V - tylko osie z`"},
      {"W - zmiana numeru schematu", "W - nowy schemat"},
      {"X - 1:1", "X - powiększenie * 2"},
      {"Y - numery węzłów", "Y - numery elementów"},
      {"Z - powiększenie oknem", "Z - powiększenie klikiem"},
  }};
}

std::string RodzinaKlawiszy(int typModelu) {
  return typModelu <= 6 ? "ram i krat" : typModelu <= 8 ? "tarcz" : typModelu == 9 ? "płyt" : "powłok";
}

std::vector<std::string> ListaKlawiszySkrotow(const TOpisOknaKlawiszy& o, const TKlawiszeCyfrowe& t) {
  std::vector<std::string> linie;
  linie.push_back(" Dla " + RodzinaKlawiszy(o.TypModelu));
  linie.push_back(std::string(o.KolumnaCtrl - 2, ' ') + "Ctrl");
  for (const TOpisKlawisza& l : o.Litery) linie.push_back(Dopelnij(" " + l.Zwykly, o.KolumnaCtrl) + l.ZCtrl);
  linie.push_back(std::string(19, ' ') + o.Esc);
  for (std::size_t k = 0; k < 10; ++k) {
    const std::uint8_t n = t.Polecenia[k];
    if (n > 0 && n < o.NazwyPolecen.size())
      linie.push_back(std::string(" ") + ZnakCyfry(k) + " - " + o.NazwyPolecen[n]);
  }
  for (std::string& l : linie) l = PierwszeZnaki(l, DlugoscWierszaListy);
  return linie;
}

TFormHotKey::TFormHotKey(TOpisOknaKlawiszy opis) : Form("TFormHotKey"), o_(std::move(opis)) {
  if (o_.Otwarte) *o_.Otwarte = true;
  SetCaption("Klawisze skrótów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  for (std::size_t k = 0; k < 10; ++k) {
    const std::string c(1, ZnakCyfry(k));
    Cyfry[k] = Own(new ui::Label(this, "Label_" + c));
    Cyfry[k]->SetCaption(c);
    Cyfry[k]->SetVisible(false);
    Listy[k] = Own(new ui::ComboBox(this, "ComboBox" + c));
    Listy[k]->Style = ui::csDropDownList;
    Listy[k]->DropDownCount = 20;
    Listy[k]->SetVisible(false);
    Listy[k]->OnChange = [this](ui::Component*) { ComboBox1Change(); };
  }
  // The letter keys in two columns, the Esc line under them.
  for (std::size_t i = 0; i < 26; ++i) {
    for (int kol = 0; kol < 2; ++kol) {
      ui::Label* l = Own(new ui::Label(this, "LabelKlawisz" + std::to_string(2 * i + kol + 1)));
      l->SetCaption(kol == 0 ? o_.Litery[i].Zwykly : "Ctrl " + o_.Litery[i].ZCtrl);
      OpisyKlawiszy.push_back(l);
    }
  }
  ui::Label* esc = Own(new ui::Label(this, "Label13"));
  esc->SetCaption(" " + o_.Esc);
  OpisyKlawiszy.push_back(esc);
  const std::pair<ui::SpeedButton*, const char*> przyciski[] = {
      {&SpeedButtonZapisz, "Zapisz"}, {&SpeedButtonSkasuj, "Skasuj"}, {&SpeedButtonLista, "Lista"},
      {&SpeedButtonHelp, "?"}};
  for (const auto& [b, napis] : przyciski) b->SetCaption(napis);
  SpeedButtonZapisz.SetHint("Zapamiętuje nowe przyporządkowanie działań do klawiszy cyfrowych");
  SpeedButtonSkasuj.SetHint("Usuwa przyporządkowanie działań do klawiszy cyfrowych");
  for (ui::SpeedButton* b : {&SpeedButtonZapisz, &SpeedButtonSkasuj}) b->SetShowHint(true);
  SpeedButtonZapisz.SetVisible(false);
  ButtonOK.SetCaption("OK");
  // The digit keys with their command lists at the left, the letter keys in
  // two columns and the Esc line at the right, the buttons under both.
  std::vector<ui::Item> cyfry, litery;
  for (std::size_t k = 0; k < 10; ++k) {
    cyfry.push_back(Cyfry[k]);
    cyfry.push_back(ui::Item(Listy[k]).MinWidth(210));
  }
  for (std::size_t i = 0; i + 1 < OpisyKlawiszy.size(); ++i) litery.push_back(ui::Item(OpisyKlawiszy[i]).MinWidth(216));
  ui::Describe(*this,
               {ui::Row{ui::Column{ui::Grid(2, cyfry).Gap(8)},
                        ui::Column{ui::Grid(2, litery).Gap(0), OpisyKlawiszy.back()}},
                ui::Buttons{&SpeedButtonZapisz, &SpeedButtonSkasuj, &SpeedButtonLista, &SpeedButtonHelp, ui::Stretch(),
                            &ButtonOK}});
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SpeedButtonSkasuj.OnClick = [this](ui::Component*) { SpeedButtonSkasujClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    if (o_.Porada) o_.Porada();
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOKKeyPress(k); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

TFormHotKey::~TFormHotKey() {
  if (o_.Otwarte) *o_.Otwarte = false;
}

void TFormHotKey::FormActivate() {
  SetCaption("Klawisze skrótów dla " + RodzinaKlawiszy(o_.TypModelu));
  bool jest = false;
  for (std::size_t k = 0; k < 10; ++k) {
    Cyfry[k]->SetVisible(true);
    ui::ComboBox& l = *Listy[k];
    l.Items().Clear();
    for (const std::string& n : o_.NazwyPolecen) l.Items().Add(n);
    const std::uint8_t nr = o_.Tabela->Polecenia[k];
    l.SetItemIndex(nr < o_.NazwyPolecen.size() ? nr : 0);
    l.SetVisible(true);
    jest = jest || nr != 0;
  }
  SpeedButtonSkasuj.SetVisible(jest);
  ButtonOK.SetFocus();
}

void TFormHotKey::ComboBox1Change() {
  SpeedButtonSkasuj.SetVisible(true);
  SpeedButtonZapisz.SetVisible(true);
  ButtonOK.SetFocus();
}

void TFormHotKey::SpeedButtonZapiszClick() {
  TKlawiszeCyfrowe t = *o_.Tabela;
  for (std::size_t k = 0; k < 10; ++k) t.Polecenia[k] = static_cast<std::uint8_t>(std::max(Listy[k]->ItemIndex(), 0));
  const std::string plik = PlikKlawiszyRodziny(o_.FolderProgramu, o_.TypModelu);
  const StanPliku s = ZapiszKlawiszeCyfrowe(plik, t);
  if (s != StanPliku::Ok) {
    if (o_.BladZapisu) o_.BladZapisu(plik, s);
    return;
  }
  SpeedButtonZapisz.SetVisible(false);
  // The keys work at once; the reserved bytes were written back once and
  // are not kept after that.
  t.Zarezerwowane = {};
  *o_.Tabela = t;
  ButtonOK.SetFocus();
}

void TFormHotKey::SpeedButtonSkasujClick() {
  for (ui::ComboBox* l : Listy) l->SetItemIndex(0);
  SpeedButtonZapiszClick();
  SpeedButtonSkasuj.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormHotKey::SpeedButtonListaClick() {
  if (o_.PokazListe) o_.PokazListe(ListaKlawiszySkrotow(o_, *o_.Tabela));
  ButtonOK.SetFocus();
}

void TFormHotKey::ButtonOKClick() {
  if (o_.Otwarte) *o_.Otwarte = false;
  SetModalResult(ui::mrOk);
}

void TFormHotKey::ButtonOKKeyPress(ui::KeyChar& k) {
  if (k == 27) {
    ButtonOKClick();
  } else if (k == 8) {
    if (o_.Porada) o_.Porada();
  } else if (o_.Klawisz) {
    o_.Klawisz(k);
  }
  k = 0;
}

namespace {

// Shown as both programs show it: every digit with its list, the longer of
// the programs' Esc lines.
struct KlawiszeDoPokazu {
  TKlawiszeCyfrowe tabela{};
};

const ui::FormRegistration kRejestracjaKlawiszy{"wspólne", "TFormHotKey", [] {
  return ui::MakeSample<KlawiszeDoPokazu>([](KlawiszeDoPokazu& s) {
    TOpisOknaKlawiszy o;
    o.NazwyPolecen = {"          "};
    o.Esc = "Esc - zamyka moduł Wyniki";
    o.Tabela = &s.tabela;
    auto f = std::make_unique<TFormHotKey>(std::move(o));
    if (f->OnActivate) f->OnActivate(f.get());
    return f;
  });
}};

}  // namespace

}  // namespace qd6
