#include "editor/okno/klawisze_skrotow.h"

#include <string>

#include "common/bufor_listy.h"
#include "common/komunikat.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"

namespace qd6::edytor {

const std::array<const char*, LiczbaPolecenSkrotu> NazwyPolecen = {
    "              ",
    "Format liczb",
    "Zapis szkic",
    "Masa i pole",
    "Nowy wymiar",
    "Skurczone",
    "Układy wsp.prętów",
    "Układy wsp.płaskich",
    "Układy węzłowe",
    "Układy ścian",
    "Ikony węzłów",
    "Ikony podpory",
    "Numery węzłów",
    "Szukaj węzła",
    "Numery prętów",
    "Opis pręta",
    "Numery płaskich",
    "Opis płaskiego",
    "Definiuj grupy",
    "Definiuj osie i poziomy",
    "Przesun węzły",
    "Połącz węzły",
    "Usuń zbędne dane",
    "Węzły na prostej",
    "Dodaj pręty",
    "Podziel pręty",
    "Przedłuż pręty",
    "Powiel elementy",
    "Usuń wybrane pręty",
    "Skasuj ukryte pręty",
    "Długość minimalna",
    "Dodaj ścianę(Obiekt)",
    "Dodaj słup(Obiekt)",
    "Dodaj obszar prosty",
    "Dodaj płaski",
    "Dodaj dane belki",
    "Dodaj linię",
    "Dodaj łuk",
    "Podziel obszar",
    "Podziel pasmo",
    "Podziel jeden",
    "Usun wybrane płaskie",
    "Skasuj ukryte płaskie",
    "Zmien stronę",
    "Ustaw stronę",
    "Obróć układ wsp.",
    "Lista materiałów",
    "Pokaż przekrój",
    "Pełny odczyt przekroju",
    "Odczyt przekroju",
    "Obróć przekrój",
    "Ustaw przekrój",
    "Nowa grubość",
    "Jedna grubość",
    "Odczyt grubości",
    "Pokaż przeguby",
    "Odczyt przegubu",
    "Odczyt typu podpory",
    "Odczyt sztyw.podpory",
    "Odczyt podpory",
    "Odczyt podłoża",
    "Pokaż symetrię",
    "Odczyt stopni swobody",
    "Lista sum sił",
    "Opis schematu",
    "Odczyt obciążenia",
    "Skalowanie obciążenia",
    "Czytaj współrzędne węzłów",
    "Kąt obrotu wokół osi XYZ",
    "Pręty skrzyżowane",
    "Opis sił skup.i lin.",
    "Wybór oknem",
    "Wybór odcinkiem",
    "Wybór linią łamaną",
    "Wybór łukiem",
    "Wybór wielokątem",
    "Wybór płaszczyzną",
    "Wybór walcem",
    "Wybór stożkiem",
    "Tylko pręty",
    "Tylko powłoki",
    "Dodaj słup(Płyta)",
    "Dodaj ścianę(Płyta)",
    "Wybór grup",
};

namespace {

// The letter keys of the editor: the plain key and the key with Ctrl.
struct OpisKlawisza {
  const char* zwykly;
  const char* zCtrl;
};
constexpr OpisKlawisza kLitery[26] = {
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
    {"N - pokazywanie siatki", "N - pokazanie węzłów"},
    {"O - pokaż osie i poziomy", "O - wybierz osie i poziomy"},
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
};
constexpr const char* kEsc = "Esc - zamyka moduł Dane";

char ZnakCyfry(std::size_t k) { return k == 9 ? '0' : static_cast<char>('1' + k); }

}  // namespace

std::string RodzinaKlawiszy(int typModelu) {
  return typModelu <= 6 ? "ram i krat" : typModelu <= 8 ? "tarcz" : typModelu == 9 ? "płyt" : "powłok";
}

std::vector<std::string> ListaKlawiszySkrotow(int typModelu, const TKlawiszeCyfrowe& t) {
  std::vector<std::string> linie;
  linie.push_back(" Dla " + RodzinaKlawiszy(typModelu));
  linie.push_back(std::string(29, ' ') + "Ctrl");
  for (const OpisKlawisza& o : kLitery) linie.push_back(Dopelnij(std::string(" ") + o.zwykly, 31) + o.zCtrl);
  linie.push_back(std::string(19, ' ') + kEsc);
  for (std::size_t k = 0; k < 10; ++k) {
    const std::uint8_t n = t.Polecenia[k];
    if (n > 0 && n < LiczbaPolecenSkrotu) linie.push_back(std::string(" ") + ZnakCyfry(k) + " - " + NazwyPolecen[n]);
  }
  for (std::string& l : linie) l = PierwszeZnaki(l, DlugoscWierszaListy);
  return linie;
}

TFormHotKey::TFormHotKey(Edytor& e, TFormDane& okno) : Form("TFormHotKey"), okno_(okno), e_(e) {
  okno_.OknoSkrotowOtwarte = true;
  SetCaption("Klawisze skrótów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(700, 470);
  for (std::size_t k = 0; k < 10; ++k) {
    const std::string c(1, ZnakCyfry(k));
    const int y = 10 + static_cast<int>(k) * 30;
    Cyfry[k] = Own(new ui::Label(this, "Label_" + c));
    Cyfry[k]->SetBounds(10, y + 3, 14, 16);
    Cyfry[k]->SetCaption(c);
    Cyfry[k]->SetVisible(false);
    Listy[k] = Own(new ui::ComboBox(this, "ComboBox" + c));
    Listy[k]->SetBounds(28, y, 210, 22);
    Listy[k]->Style = ui::csDropDownList;
    Listy[k]->DropDownCount = 20;
    Listy[k]->SetVisible(false);
    Listy[k]->OnChange = [this](ui::Component*) { ComboBox1Change(); };
  }
  // The letter keys in two columns, the Esc line under them.
  for (std::size_t i = 0; i < 26; ++i) {
    const int y = 10 + static_cast<int>(i) * 15;
    for (int kol = 0; kol < 2; ++kol) {
      ui::Label* l = Own(new ui::Label(this, "LabelKlawisz" + std::to_string(2 * i + kol + 1)));
      l->SetBounds(kol == 0 ? 254 : 474, y, 216, 15);
      l->SetCaption(kol == 0 ? kLitery[i].zwykly : std::string("Ctrl ") + kLitery[i].zCtrl);
      OpisyKlawiszy.push_back(l);
    }
  }
  ui::Label* esc = Own(new ui::Label(this, "Label13"));
  esc->SetBounds(254, 10 + 26 * 15 + 4, 300, 15);
  esc->SetCaption(std::string(" ") + kEsc);
  OpisyKlawiszy.push_back(esc);
  const std::pair<ui::SpeedButton*, const char*> przyciski[] = {
      {&SpeedButtonZapisz, "Zapisz"}, {&SpeedButtonSkasuj, "Skasuj"}, {&SpeedButtonLista, "Lista"},
      {&SpeedButtonHelp, "?"}};
  int x = 10;
  for (const auto& [b, napis] : przyciski) {
    b->SetBounds(x, 432, 70, 26);
    b->SetCaption(napis);
    x += 78;
  }
  SpeedButtonZapisz.SetHint("Zapamiętuje nowe przyporządkowanie działań do klawiszy cyfrowych");
  SpeedButtonSkasuj.SetHint("Usuwa przyporządkowanie działań do klawiszy cyfrowych");
  for (ui::SpeedButton* b : {&SpeedButtonZapisz, &SpeedButtonSkasuj}) b->SetShowHint(true);
  SpeedButtonZapisz.SetVisible(false);
  ButtonOK.SetBounds(610, 432, 80, 26);
  ButtonOK.SetCaption("OK");
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SpeedButtonSkasuj.OnClick = [this](ui::Component*) { SpeedButtonSkasujClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, "Aktywne klawisze");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    okno_.OknoSkrotowOtwarte = false;
    SetModalResult(ui::mrOk);
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOKKeyPress(k); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

TFormHotKey::~TFormHotKey() { okno_.OknoSkrotowOtwarte = false; }

void TFormHotKey::FormActivate() {
  SetCaption("Klawisze skrótów dla " + RodzinaKlawiszy(okno_.e_.Naglowek().TypModelu));
  bool jest = false;
  for (std::size_t k = 0; k < 10; ++k) {
    Cyfry[k]->SetVisible(true);
    ui::ComboBox& l = *Listy[k];
    l.Items().Clear();
    for (const char* n : NazwyPolecen) l.Items().Add(n);
    const std::uint8_t nr = okno_.KlawiszePolecen.Polecenia[k];
    l.SetItemIndex(nr < LiczbaPolecenSkrotu ? nr : 0);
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
  TKlawiszeCyfrowe t = okno_.KlawiszePolecen;
  for (std::size_t k = 0; k < 10; ++k) t.Polecenia[k] = static_cast<std::uint8_t>(std::max(Listy[k]->ItemIndex(), 0));
  const std::string plik = PlikKlawiszyRodziny(okno_.FolderProgramu, okno_.e_.Naglowek().TypModelu);
  if (ZapiszKlawiszeCyfrowe(plik, t) != StanPliku::Ok) {
    KomunikatEdytora(e_, KomunikatBlad, "Błąd zapisu pliku", plik, "OK");
    return;
  }
  SpeedButtonZapisz.SetVisible(false);
  // The keys work at once; the reserved bytes were written back once and
  // are not kept after that.
  t.Zarezerwowane = {};
  okno_.KlawiszePolecen = t;
  ButtonOK.SetFocus();
}

void TFormHotKey::SpeedButtonSkasujClick() {
  for (ui::ComboBox* l : Listy) l->SetItemIndex(0);
  SpeedButtonZapiszClick();
  SpeedButtonSkasuj.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormHotKey::SpeedButtonListaClick() {
  const std::vector<std::string> linie = ListaKlawiszySkrotow(okno_.e_.Naglowek().TypModelu, okno_.KlawiszePolecen);
  std::vector<std::vector<std::string>> wiersze;
  for (std::size_t i = 1; i < linie.size(); ++i) wiersze.push_back({linie[i]});
  PokazListeKolumn(okno_.PozycjaOkna, "TFormListaSt", "Klawisze skrótów", {linie.front()}, wiersze,
                   std::vector<bool>(wiersze.size(), true));
  ButtonOK.SetFocus();
}

void TFormHotKey::ButtonOKKeyPress(ui::KeyChar& k) {
  if (k == 27) {
    okno_.OknoSkrotowOtwarte = false;
    SetModalResult(ui::mrOk);
  } else if (k == 8) {
    PokazPorade(e_, 2, "Aktywne klawisze");
  } else {
    okno_.ButtonZamknijKeyPress(k);
  }
  k = 0;
}

// ------------------------------------------------------------- the opener

void TFormDane::PokazOknoSkrotow() {
  KoniecTrybuEdycji(false, false);
  {
    TFormHotKey d(e_, *this);
    d.SetBounds(PozycjaOkna.X, PozycjaOkna.Y, d.Width(), d.Height());
    d.ShowModal();
    PozycjaOkna = {d.Left(), d.Top()};
  }
  KoniecTrybuEdycji(true, true);
}

void TFormDane::CzytajKlawiszePolecen() {
  // A missing or damaged file: no digit has a command.
  static_cast<void>(
      CzytajKlawiszeCyfrowe(PlikKlawiszyRodziny(FolderProgramu, e_.Naglowek().TypModelu), KlawiszePolecen));
}

}  // namespace qd6::edytor
