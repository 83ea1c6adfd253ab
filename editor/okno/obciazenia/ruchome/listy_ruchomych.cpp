#include "editor/okno/okno_formatu.h"
#include "editor/okno/obciazenia/ruchome/listy_ruchomych.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/obciazenia/ruchome/ruchome_okna.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

TabelaSil ListaSilRuchomych(const Edytor& e, const std::vector<TSilaPola>& sily, const std::vector<int>& numery,
                            bool zPliku) {
  TabelaSil t;
  t.Naglowki.push_back("Nr");
  const char* sila[3] = {" PX[kN] ", " PY[kN] ", " PZ[kN] "};
  const char* miejsce[3] = {" X[m] ", " Y[m] ", " Z[m] "};
  bool skladowe[3] = {};
  for (int k = 0; k < 3; ++k) {
    skladowe[k] = std::any_of(sily.begin(), sily.end(), [k](const TSilaPola& s) { return s.P[k] != 0; });
    if (skladowe[k]) t.Naglowki.push_back(sila[k]);
  }
  const int typ = e.Naglowek().TypModelu;
  const bool osie[3] = {true, zPliku || typ != TypModeluZadania::BelkaProsta,
                        zPliku || typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::Rama3D ||
                            typ == TypModeluZadania::Powloka};
  for (int k = 0; k < 3; ++k)
    if (osie[k]) t.Naglowki.push_back(miejsce[k]);
  const int miejsca = e.Naglowek().MiejscaListy;
  for (std::size_t i = 0; i < sily.size(); ++i) {
    std::vector<std::string> w{std::to_string(i < numery.size() ? numery[i] : static_cast<int>(i + 1))};
    for (int k = 0; k < 3; ++k)
      if (skladowe[k]) w.push_back(FormatujLiczbe(e.Liczby, miejsca, sily[i].P[k]));
    for (int k = 0; k < 3; ++k)
      if (osie[k]) w.push_back(FormatujLiczbe(e.Liczby, miejsca, sily[i].Punkt[k]));
    t.Wiersze.push_back(std::move(w));
  }
  return t;
}

std::vector<std::string> DefinicjaSilRuchomych(const Edytor& e, const TObcDrogowe& d) {
  std::vector<std::string> l;
  const auto DodajWierszDefinicji = [&l](std::string t) { l.push_back(std::move(t)); };
  const auto liczba = [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); };
  switch (d.Rodzina) {
    case PojazdDrogowy: DodajWierszDefinicji("UKŁAD SIŁ DROGOWYCH"); break;
    case PojazdKolejowy: DodajWierszDefinicji("UKŁAD SIŁ KOLEJOWYCH"); break;
    case PojazdDowolny: DodajWierszDefinicji("DEFINIOWANY UKŁAD SIŁ"); break;
    default: break;
  }
  DodajWierszDefinicji(PierwszeZnaki("Opis: " + d.Opis.Tekst(), 56));
  if (d.Rodzina == PojazdDrogowy) {
    static const char* const pojazdy[] = {"Pojazd K", "Pojazd S", "Pojazd specjalny klasy 100",
                                          "Pojazd specjalny klasy 150"};
    DodajWierszDefinicji(d.TypPojazdu >= 1 && d.TypPojazdu <= 4 ? pojazdy[d.TypPojazdu - 1] : "Tramwaje");
    static const char* const mosty[] = {"Most klasy A", "Most klasy B", "Most klasy C", "Most klasy D",
                                        "Most klasy E"};
    if ((d.TypPojazdu == 1 || d.TypPojazdu == 2) && d.Klasa >= 1 && d.Klasa <= 5)
      DodajWierszDefinicji(mosty[d.Klasa - 1]);
  } else if (d.Rodzina == PojazdKolejowy) {
    DodajWierszDefinicji("Nacisk na oś: " + liczba(d.NaciskOsi) + " kN");
    static const char* const alfa[] = {"Wsp.alfa: 1,33", "Wsp.alfa: 1,21", "Wsp.alfa: 1,1", "Wsp.alfa: 1,0",
                                       "Wsp.alfa: 0,9",  "Wsp.alfa: 0,81", "Wsp.alfa: 0,73"};
    if (d.Klasa >= 1 && d.Klasa <= 7) DodajWierszDefinicji(alfa[d.Klasa - 1]);
    DodajWierszDefinicji("Obc.wagonami: " + liczba(d.ObciazenieWagonow) + " kN/m");
    if (d.Przeslo != 0) DodajWierszDefinicji("Długość przęsła: " + liczba(d.Przeslo) + " m");
  }

  // The force table: the vertical, along and across components and the
  // position of each force; Yr only where the model spans a plane.
  const int typ = e.Naglowek().TypModelu;
  const bool zYr = typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::Ruszt ||
                   typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Plyta ||
                   typ == TypModeluZadania::Powloka;
  const int kolumny = zYr ? 5 : 4;
  const std::size_t ile = std::min<std::size_t>(d.LiczbaSil, 80);
  const int miejsca = e.Naglowek().MiejscaListy;
  std::vector<std::vector<std::string>> wartosci(ile);
  std::size_t szer[5] = {6, 6, 6, 6, 6};
  for (std::size_t i = 0; i < ile; ++i) {
    const double v[5] = {d.Sily[i][0], d.Sily[i][1], d.Sily[i][2], d.Miejsca[i][0], d.Miejsca[i][1]};
    for (int k = 0; k < kolumny; ++k) {
      wartosci[i].push_back(FormatujLiczbe(e.Liczby, miejsca, v[k]));
      szer[k] = std::max(szer[k], LiczbaZnakow(wartosci[i].back()));
    }
  }
  const std::size_t dodatek[5] = {2, 2, 2, 4, 1};
  for (int k = 0; k < 5; ++k) szer[k] += dodatek[k];
  const char* naglowki[5] = {"Zs[kN]", "Xs[kN]", "Ys[kN]", "Xr[m]", "Yr[m]"};
  std::string naglowek = " Nr ";
  for (int k = 0; k < kolumny; ++k) naglowek += Dopelnij(naglowki[k], szer[k]);
  DodajWierszDefinicji(naglowek);
  for (std::size_t i = 0; i < ile; ++i) {
    std::string w = std::to_string(i + 1);
    w = std::string(w.size() < 3 ? 3 - w.size() : 0, ' ') + w + " ";
    for (int k = 0; k < kolumny; ++k) w += Dopelnij(wartosci[i][k], szer[k]);
    DodajWierszDefinicji(w);
  }

  DodajWierszDefinicji("Mnożnik obciążenia: " + liczba(d.MnoznikObciazenia));
  DodajWierszDefinicji("Mnożnik dynamiczny: " + liczba(d.WspolczynnikDynamiczny));
  if (d.Hamowanie != 0) DodajWierszDefinicji("Siła hamowania: " + liczba(d.Hamowanie) + "%");
  DodajWierszDefinicji(" ");
  if (d.ModelSil > 0) {
    const int n = d.ModelSil + 1;
    DodajWierszDefinicji("Każda siła ruchoma będzie zastąpiona");
    DodajWierszDefinicji("siłami skupionymi w liczbie: " + std::to_string(n * n));
    DodajWierszDefinicji("działającymi na kwadrat o boku: " + liczba(d.BokPola) + " m");
    DodajWierszDefinicji(" ");
  }
  const int tory = std::min<int>(d.LiczbaTorow, 20);
  DodajWierszDefinicji("Liczba torów jazdy: " + std::to_string(d.LiczbaTorow));
  const bool osie[3] = {true, typ != TypModeluZadania::BelkaProsta,
                        typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::Rama3D ||
                            typ == TypModeluZadania::Powloka};
  const char* os[3] = {"X", "Y", "Z"};
  for (int t = 0; t < tory; ++t) {
    DodajWierszDefinicji("Tor nr: " + std::to_string(t + 1));
    const double* p = d.PunktyToru[t];
    const bool prosty = d.ProstyTor[t] != 0;
    for (int k = 0; k < 3; ++k) {
      if (!osie[k]) continue;
      std::string w = Dopelnij(std::string(os[k]) + "p=" + liczba(p[k]), 10);
      if (prosty) {
        w += " " + Dopelnij(std::string(os[k]) + "k=" + liczba(p[3 + k]), 10);
      } else {
        w += " " + Dopelnij(std::string(os[k]) + "=" + liczba(p[3 + k]), 10);
        w += " " + Dopelnij(std::string(os[k]) + "k=" + liczba(p[6 + k]), 10);
      }
      DodajWierszDefinicji(w);
    }
  }
  DodajWierszDefinicji("Długość kroku: " + liczba(d.Krok) + " m");
  DodajWierszDefinicji("Liczba kroków: " + std::to_string(d.LiczbaPozycji));
  DodajWierszDefinicji("Odchyłka wyboru: " + liczba(d.Odchylka) + " m");
  return l;
}

void RuchomeOkna::PokazDefinicje(int numer) {
  const std::vector<TObcDrogowe> dru = Definicje();
  if (numer < 1 || static_cast<std::size_t>(numer) > dru.size()) return;
  std::vector<std::string> linie;
  {
    const TrybListyLiczb lista(e_.Liczby);
    linie = DefinicjaSilRuchomych(e_, dru[static_cast<std::size_t>(numer) - 1]);
  }
  // One column without a heading, three characters wider than the
  // longest line.
  std::size_t szer = 0;
  for (const std::string& t : linie) szer = std::max(szer, LiczbaZnakow(t));
  std::vector<std::vector<std::string>> wiersze;
  for (const std::string& t : linie) wiersze.push_back({Dopelnij(t, szer + 3)});
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormListaKolumn d("TFormListy", "Definicja sił ruchomych", {}, wiersze, std::vector<bool>(wiersze.size(), true));
    d.UstawZadanie(e_);
    okno_.PokazDialog(d);
  }
  okno_.KoniecTrybuEdycji(true, true);
}

void RuchomeOkna::RozpocznijListeSil() {
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz siły", [this] {
    const bool ruchome = obciazenia::MaSilyRuchome(e_);
    const std::vector<TSilaPola>& lista = ruchome ? e_.Obciazenia.SilyRuchome : e_.Obciazenia.SilyPolowe;
    const StanEdycji& st = e_.Edycja;
    std::vector<TSilaPola> sily;
    std::vector<int> numery;
    // The forces whose sketch points lie in the window, its edges included.
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const TSilaPola& s = lista[i];
      if (s.Schemat <= 0) continue;
      const ui::TPoint p = RzutujPunkt(e_, {s.Punkt[0], s.Punkt[1], s.Punkt[2]});
      if (st.Lewy <= p.X && p.X <= st.Prawy && st.Gorny <= p.Y && p.Y <= st.Dolny) {
        sily.push_back(s);
        numery.push_back(static_cast<int>(i + 1));
      }
    }
    if (sily.empty()) return;
    auto tabela = [&] {
      const TrybListyLiczb tryb(e_.Liczby);
      return ListaSilRuchomych(e_, sily, numery, !ruchome);
    };
    const TabelaSil t = tabela();
    e_.ZbiorWyboru.assign(numery.begin(), numery.end());
    okno_.Przerysuj();
    PokazListeZFormatem(okno_, e_, "TFormListy", ruchome ? "Siły ruchome" : "Siły z pliku", t.Naglowki,
                        [&tabela] { return tabela().Wiersze; });
    // "Zakończ" frees this handler: nothing of it is touched after.
    TFormDane& okno = okno_;
    okno.SpeedButtonZakoncz.Click();
    okno.Przerysuj();
  });
  okno_.EdycjaGeometrii->OknoWybor.Click();
  okno_.SpeedButtonZakoncz.SetVisible(true);
}

}  // namespace qd6::edytor
