#include "editor/okno/klawisze_skrotow.h"

#include <string>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"
#include "ui/rejestr_formularzy.h"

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

// The editor's letter texts where they are not the shared ones.
std::array<TOpisKlawisza, 26> LiteryEdytora() {
  std::array<TOpisKlawisza, 26> l = LiteryKlawiszy();
  l['N' - 'A'] = {"N - pokazywanie siatki", "N - pokazanie węzłów"};
  l['O' - 'A'].ZCtrl = "O - wybierz osie i poziomy";
  return l;
}

TOpisOknaKlawiszy OpisEdytora(int typModelu) {
  TOpisOknaKlawiszy o;
  o.NazwyPolecen.assign(NazwyPolecen.begin(), NazwyPolecen.end());
  o.Litery = LiteryEdytora();
  o.KolumnaCtrl = 31;
  o.Esc = "Esc - zamyka moduł Dane";
  o.TypModelu = typModelu;
  return o;
}

}  // namespace

std::vector<std::string> ListaKlawiszySkrotow(int typModelu, const TKlawiszeCyfrowe& t) {
  return qd6::ListaKlawiszySkrotow(OpisEdytora(typModelu), t);
}

TOpisOknaKlawiszy OpisOknaKlawiszy(Edytor& e, TFormDane& okno) {
  TOpisOknaKlawiszy o = OpisEdytora(okno.e_.Naglowek().TypModelu);
  o.FolderProgramu = okno.FolderProgramu;
  o.Tabela = &okno.KlawiszePolecen;
  o.Otwarte = &okno.OknoSkrotowOtwarte;
  o.Porada = [&e] { PokazPorade(e, 2, "Aktywne klawisze"); };
  o.Klawisz = [&okno](ui::KeyChar& k) { okno.ButtonZamknijKeyPress(k); };
  o.PokazListe = [&okno, &e](const std::vector<std::string>& linie) {
    std::vector<std::vector<std::string>> wiersze;
    // The buffer's lines as they stand, without headings.
    for (const std::string& l : linie) wiersze.push_back({l});
    TFormListaKolumn d("TFormListaSt", "Klawisze skrótów", {}, wiersze,
                       std::vector<bool>(wiersze.size(), true));
    d.UstawBufor(e);
    // 50 pixels right of and below the dialogs' place, which it keeps.
    ui::TPoint miejsce{okno.PozycjaOkna.X + 50, okno.PozycjaOkna.Y + 50};
    PokazListeKolumn(d, miejsce);
  };
  o.BladZapisu = [&e](const std::string& plik, StanPliku) {
    KomunikatEdytora(e, KomunikatBlad, "Błąd zapisu pliku", plik, "OK");
  };
  return o;
}

// ------------------------------------------------------------- the opener

void TFormDane::PokazOknoSkrotow() {
  KoniecTrybuEdycji(false, false);
  {
    TFormHotKey d(OpisOknaKlawiszy(e_, *this));
    PokazDialog(d);
  }
  KoniecTrybuEdycji(true, true);
}

void TFormDane::CzytajKlawiszePolecen() {
  // A missing or damaged file: no digit has a command.
  static_cast<void>(
      CzytajKlawiszeCyfrowe(PlikKlawiszyRodziny(FolderProgramu, e_.Naglowek().TypModelu), KlawiszePolecen));  // none read: no digit has a command
}

namespace {

// The dialog for display: a plate's keys, each digit with the longest
// command of the list.
struct PokazKlawiszy {
  TKlawiszeCyfrowe tabela;
};

const ui::FormRegistration kRejestracjaKlawiszy{"Tobrin6", "TFormHotKey", [] {
  return ui::MakeSample<PokazKlawiszy>([](PokazKlawiszy& s) {
    std::size_t najdluzsze = 1;
    for (std::size_t n = 1; n < NazwyPolecen.size(); ++n)
      if (std::string(NazwyPolecen[n]).size() > std::string(NazwyPolecen[najdluzsze]).size()) najdluzsze = n;
    s.tabela.Polecenia.fill(static_cast<std::uint8_t>(najdluzsze));
    TOpisOknaKlawiszy o = OpisEdytora(9);
    o.Tabela = &s.tabela;
    auto f = std::make_unique<TFormHotKey>(std::move(o));
    f->OnActivate(f.get());  // the lists as the dialog opens
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
