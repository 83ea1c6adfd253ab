#include "editor/okno/obciazenia/ruchome/ruchome_okna.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/typ_modelu.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialog_przesuwu.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/ruchome/okno_drogowe.h"
#include "editor/okno/obciazenia/ruchome/okno_kolejowe.h"
#include "editor/okno/obciazenia/ruchome/okno_ruch_dow.h"
#include "editor/okno/obciazenia/ruchome/okno_sily_polowej.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/obciazenia/ruchome/rysunek_ruchomych.h"
#include "editor/okno/obciazenia/ruchome/rysunek_sil_polowych.h"
#include "editor/okno/widok.h"
#include "editor/schematy.h"
#include "ui/aplikacja.h"
#include "common/liczby.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

// The bars of ZbiorWyboru divided into equal parts no longer than
// `dlugosc` (m), the division's other settings cleared.
void PodzielNaCzesci(Edytor& e, double dlugosc) {
  StanEdycji& st = e.Edycja;
  st.PodzialB = false;
  st.PierwszyOdcinek = st.OstatniOdcinek = 0;
  st.KierunekPomiaru = 0;
  st.Rowno = st.WgDlugosci = st.PelnyZakres = true;
  st.DlugoscMaksymalna = dlugosc;
  PodzielPrety(e);
}

}  // namespace

RuchomeOkna::RuchomeOkna(TFormDane& okno, Edytor& e)
    : ObcRuchome(&okno.PopupMenuObc, "ObcRuchome", "Obc. ruchome"),
      DrogoweObc(&ObcRuchome, "DrogoweObc", "Drogowe.."),
      KolejoweObc(&ObcRuchome, "KolejoweObc", "Kolejowe.."),
      DowolneObc(&ObcRuchome, "DowolneObc", "Dowolne.."),
      NowyTorDow(&okno.PopupMenuObc, "NowyTorDow", "Nowy tor jazdy"),
      PokazTory(&okno.PopupMenuObc, "PokazTory", "Pokaz tory jazdy"),
      UsunTorJazdy(&okno.PopupMenuObc, "UsunTorJazdy", "Usuń tor jazdy"),
      UsunRuchome(&okno.PopupMenuObc, "UsunRuchome", "Usuń ruchome"),
      ListaRuchu(&okno.PopupMenuObc, "ListaRuchu", "Opis obc.ruchom.."),
      ListaRuchuDow(&okno.PopupMenuObc, "ListaRuchuDow", "Opis obc.ruchom.."),
      ZadajSilyP(&okno.PopupMenuSilyS, "ZadajSilyP", "Siła polowa.."),
      PopupMenuRuchome(&okno, "PopupMenuRuchome"),
      DodajRuch(&PopupMenuRuchome, "DodajRuch", "Dodaj siłę.."),
      UsunAllRuch(&PopupMenuRuchome, "UsunAllRuch", "Usuń wszystkie"),
      UsunRuch(&PopupMenuRuchome, "UsunRuch", "Usuń wybrane"),
      EdytujRuch(&PopupMenuRuchome, "EdytujRuch", "Edytuj siłę.."),
      PrzesunSily(&PopupMenuRuchome, "PrzesunSily", "Przesuń siły.."),
      OpisSilPol(&PopupMenuRuchome, "OpisSilPol", "Opis sił"),
      OdczytSilPol(&PopupMenuRuchome, "OdczytSilPol", "Odczyt sił"),
      PokazOdczytyPol(&PopupMenuRuchome, "PokazOdczytyPol", "Pokaż odczyty"),
      OpisSilPolMenu(&PopupMenuRuchome, "OpisSilPolMenu", "Opis sił"),
      AllSilyPol(&OpisSilPolMenu, "AllSilyPol", "Wszystkich"),
      WiekszychPol(&OpisSilPolMenu, "WiekszychPol", "Większych od"),
      GranicaPol(&OpisSilPolMenu, "GranicaPol", "Graniczna wartość"),
      OpisSilOpu(&PopupMenuRuchome, "OpisSilOpu", "Siły poza siatką"),
      ListaSilPolowych(&PopupMenuRuchome, "ListaSilPolowych", "Lista sił"),
      okno_(okno),
      e_(e) {
  DrogoweObc.OnClick = [this](ui::Component*) {
    if (ElementyToru()) ZadajObciazenieDrogowe();
  };
  KolejoweObc.OnClick = [this](ui::Component*) {
    if (ElementyToru()) ZadajObciazenieKolejowe();
  };
  DowolneObc.OnClick = [this](ui::Component*) {
    if (!ElementyToru()) return;
    e_.Naglowek().RodzajRuchomego = PojazdDowolny;
    NowyTorJazdy();
  };
  NowyTorDow.OnClick = [this](ui::Component*) { NowyTorJazdy(); };
  PokazTory.OnClick = [this](ui::Component*) {
    UstawPokazTory(!PokazTory.Checked());
    okno_.Przerysuj();
  };
  UsunRuchome.OnClick = [this](ui::Component*) {
    if (!ob::UsunObciazeniaRuchome(e_)) return;
    Definicja = TObcDrogowe{};
    if (PokazTory.Checked()) {
      UstawPokazTory(false);
      okno_.Przerysuj();
    }
  };
  ZadajSilyP.OnClick = [this](ui::Component*) {
    if (e_.AktualnySchemat < 1) return;
    e_.BiezacySchemat.SilyPolowe = 1;
    if (e_.BiezacySchemat.Nazwa.Tekst().empty()) e_.BiezacySchemat.Nazwa.Ustaw("Siły polowe");
    ZadajSilyPolowe();
  };
  DodajRuch.OnClick = [this](ui::Component*) {
    if (PrzyciskPolowych()) ZadajSilyPolowe();
    else DodajSilyRuchome();
  };
  UsunAllRuch.OnClick = [this](ui::Component*) {
    const bool polowe = PrzyciskPolowych();
    // The field forces of the case go only after the question; "Nie"
    // leaves them as they are.
    if (polowe && !KomunikatEdytora(e_, KomunikatPytanie, "Usunąć wszystkie siły polowe z tego schematu?", "", "Tak",
                                    "Nie"))
      return;
    std::vector<TSilaPola>& lista = polowe ? e_.Obciazenia.SilyPolowe : e_.Obciazenia.SilyRuchome;
    // Deleted forces keep their place with case 0 until the case is stored.
    for (TSilaPola& s : lista) s.Schemat = 0;
    e_.SchematZmieniony = true;
    e_.Naglowek().ModelZmieniony = 1;
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
    okno_.Przerysuj();
  };
  ListaRuchu.OnClick = [this](ui::Component*) { PokazDefinicje(1); };
  ListaSilPolowych.OnClick = [this](ui::Component*) { RozpocznijListeSil(); };
  UsunRuch.OnClick = [this](ui::Component*) { WybierzSily(1); };
  EdytujRuch.OnClick = [this](ui::Component*) { WybierzSily(2); };
  PrzesunSily.OnClick = [this](ui::Component*) { WybierzSily(3); };
  OpisSilPol.OnClick = [this](ui::Component*) {
    OpisSilPol.SetChecked(!OpisSilPol.Checked());
    e_.Rysunek.OpisSilPolowych = OpisSilPol.Checked();
    e_.Rysunek.BezOpisu = false;
    okno_.Przerysuj();
  };
  AllSilyPol.OnClick = [this](ui::Component*) {
    OpisSilPol.SetChecked(true);
    e_.Rysunek.OpisSilPolowych = true;
    e_.Rysunek.ProgOpisuSilPolowych = 0;
    okno_.Przerysuj();
  };
  // A limit already set is kept: the forces above the last one again.
  WiekszychPol.OnClick = [this](ui::Component*) {
    if (e_.Rysunek.ProgOpisuSilPolowych == 0) e_.Rysunek.ProgOpisuSilPolowych = ob::ProgWiekszychSilPolowych(e_);
    OpisSilPol.SetChecked(true);
    e_.Rysunek.OpisSilPolowych = true;
    okno_.Przerysuj();
  };
  GranicaPol.OnClick = [this](ui::Component*) {
    // Nodal forces of the case, when it has them, give the default and
    // take the limit too.
    const bool wezlowe = !e_.Obciazenia.SilySkupione.empty();
    double prog = wezlowe ? ob::ProgWiekszychSil(e_) : ob::ProgWiekszychSilPolowych(e_);
    if (e_.Rysunek.ProgOpisuSilPolowych > 0) prog = e_.Rysunek.ProgOpisuSilPolowych;
    std::string t = FormatujWartosc(e_.Liczby, 0, 4, 4, prog) + " kN";
    if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), 21, " Graniczna", wezlowe ? "siła węzłowa" : "siła polowa", t,
                           okno_.PozycjaOkna))
      return;
    const double v = TekstNaLiczbe(e_.Liczby, t);
    e_.Rysunek.ProgOpisuSilPolowych = v;
    OpisSilPol.SetChecked(true);
    e_.Rysunek.OpisSilPolowych = true;
    if (wezlowe) {
      e_.Rysunek.ProgOpisuSil = v;
      e_.Rysunek.OpisySilWidoczne = true;
    }
    okno_.Przerysuj();
  };
  OpisSilOpu.OnClick = [this](ui::Component*) {
    OpisSilOpu.SetChecked(!OpisSilOpu.Checked());
    e_.Rysunek.OpisSilPozaSiatka = OpisSilOpu.Checked();
    okno_.Przerysuj();
  };
  PokazOdczytyPol.OnClick = [this](ui::Component*) {
    PokazOdczytyPol.SetChecked(!PokazOdczytyPol.Checked());
    e_.Rysunek.PokazOdczytySilRuchomych = PokazOdczytyPol.Checked();
    okno_.Przerysuj();
  };
  // The picked forces get their read-outs as the sketch is drawn after
  // each window pick.
  OdczytSilPol.OnClick = [this](ui::Component*) {
    PokazOdczytyPol.SetChecked(true);
    e_.Rysunek.PokazOdczytySilRuchomych = true;
    okno_.Przerysuj();
    okno_.EdycjaGeometrii->RozpocznijOdczyt("Wybierz siły", [this] { okno_.Przerysuj(); });
    okno_.EdycjaGeometrii->OknoWybor.Click();
    okno_.SpeedButtonZakoncz.SetVisible(true);
  };
  // The load panel's rotation button edits the moving or field forces of
  // a case that holds them.
  if (okno_.PrzyciskiObciazen) {
    ui::SpeedButton& b = okno_.PrzyciskiObciazen->SpeedButtonObroty;
    b.OnClick = [this, dalej = b.OnClick](ui::Component* c) {
      if (ob::SaSilyRuchomeLubPolowe(e_)) PokazMenuSilRuchomych();
      else if (dalej) dalej(c);
    };
  }
  okno_.PopupMenuSilyS.OnPopup = [this, dalej = okno_.PopupMenuSilyS.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    ZadajSilyP.SetVisible(e_.Tryb != TrybSchematu::Pokaz);
  };
  okno_.PopupMenuObc.OnPopup = [this, dalej = okno_.PopupMenuObc.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    OdswiezMenu();
  };
  OdswiezMenu();
}

std::vector<TObcDrogowe> RuchomeOkna::Definicje(bool komunikat) {
  std::vector<TObcDrogowe> dru;
  const PlikZadania& p = e_.Pliki().DRU;
  if (!p.Istnieje()) return dru;
  const StanPliku st = p.CzytajWszystkie(dru);
  if (st != StanPliku::Ok) {
    if (komunikat) (void)OdczytUdany(e_, p, st);  // its message is shown
    dru.clear();
  }
  return dru;
}

bool RuchomeOkna::DefinicjeCzytelne() {
  const PlikZadania& p = e_.Pliki().DRU;
  std::vector<TObcDrogowe> dru;
  return !p.Istnieje() || OdczytUdany(e_, p, p.CzytajWszystkie(dru));
}

void RuchomeOkna::OdswiezMenu() {
  TNaglowekZadania& h = e_.Naglowek();
  const bool M = okno_.SpeedButtonMenu.Down();
  // The menu as it opens reads the definitions quietly: a damaged file is
  // reported by the command that uses it.
  const std::vector<TObcDrogowe> dru = Definicje(false);
  if (!e_.Pliki().DRU.Istnieje()) h.RodzajRuchomego = 0;
  const bool jest = h.RodzajRuchomego != 0;
  // A railway definition is given anew through "Kolejowe..", which keeps
  // its vehicle; the other vehicles get a further track here.
  const bool kolejowy = !dru.empty() && dru.front().Rodzina == PojazdKolejowy;
  ObcRuchome.SetVisible(M && h.TypModelu != BelkaProsta);
  NowyTorDow.SetVisible(jest && !kolejowy && (h.RodzajRuchomego == 1 || h.RodzajRuchomego == 3));
  PokazTory.SetVisible(jest);
  UsunRuchome.SetVisible(jest);
  // "Usuń tor jazdy": one item a definition, by its number and name.
  usunTory_.clear();
  for (std::size_t k = 0; k < dru.size(); ++k) {
    const int n = static_cast<int>(k + 1);
    auto m = std::make_unique<ui::MenuItem>(&UsunTorJazdy, "UsunTorJazdy" + std::to_string(n),
                                            std::to_string(n) + ". " + dru[k].Opis.Tekst());
    m->OnClick = [this, n](ui::Component*) {
      if (ob::UsunDefinicjeToru(e_, n)) okno_.Przerysuj();
    };
    usunTory_.push_back(std::move(m));
  }
  UsunTorJazdy.SetVisible(dru.size() > 1);
  // "Opis obc.ruchom..": the one definition of kind 2, else one item a
  // definition.
  ListaRuchu.SetVisible(h.RodzajRuchomego == 2);
  const bool dow = h.RodzajRuchomego == 1 || h.RodzajRuchomego == 3;
  ListaRuchuDow.SetVisible(dow && !dru.empty());
  opisyTorow_.clear();
  for (std::size_t k = 0; dow && k < dru.size(); ++k) {
    const int n = static_cast<int>(k + 1);
    auto m = std::make_unique<ui::MenuItem>(&ListaRuchuDow, "ListaRuchuDow" + std::to_string(n),
                                            std::to_string(n) + ". " + dru[k].Opis.Tekst());
    m->OnClick = [this, n](ui::Component*) { PokazDefinicje(n); };
    opisyTorow_.push_back(std::move(m));
  }
}

bool RuchomeOkna::ElementyToru() {
  TNaglowekZadania& h = e_.Naglowek();
  if (h.TypModelu != Powloka) return true;
  if (!WybierzPretyLubPowloki(okno_, e_)) return false;
  const auto [prety, plaskie] = PokazanePretyIPlaskie(e_);
  if (prety && plaskie) return false;  // the question stands until one of them is shown
  if (prety) h.ElementyObcRuchomych = 1;
  if (plaskie) h.ElementyObcRuchomych = 2;
  return true;
}

bool RuchomeOkna::Pokaz(ui::Form& d) {
  // A case open for editing is stored first: the generated cases follow
  // the task's cases.
  if (e_.AktualnySchemat > 0 && okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->KoniecObc();
  return okno_.EdycjaGeometrii->PokazDialog(d);
}

bool RuchomeOkna::ZadajObciazenieDrogowe() {
  // A definition not yet read from the task takes its number after the
  // task's last one: a new road vehicle never overwrites a stored one.
  if (!DefinicjeCzytelne()) return false;
  if (Definicja.NumerPojazdu == 0) Definicja.NumerPojazdu = static_cast<std::uint8_t>(Definicje().size());
  TFormDrogowe d(e_, Definicja, e_.Pliki().DRU.Istnieje());
  if (!Pokaz(d)) return false;
  WybierzTor();
  return true;
}

bool RuchomeOkna::ZadajObciazenieKolejowe() {
  if (!DefinicjeCzytelne()) return false;
  const std::vector<TObcDrogowe> dru = Definicje();
  if (!dru.empty() && dru.front().Rodzina == PojazdKolejowy) Definicja = dru.front();
  TFormKolej d(e_, Definicja, !dru.empty());
  if (!Pokaz(d)) return false;
  // The railway load keeps its tracks: the new one is counted after them.
  if (!dru.empty() && dru.front().Rodzina == PojazdKolejowy) {
    const TObcDrogowe& stary = dru.front();
    const int n = stary.LiczbaTorow;
    const bool prosty = Definicja.ProstyTor[0] != 0;
    std::copy(std::begin(stary.ProstyTor), std::end(stary.ProstyTor), std::begin(Definicja.ProstyTor));
    std::copy(&stary.PunktyToru[0][0], &stary.PunktyToru[0][0] + 20 * 9, &Definicja.PunktyToru[0][0]);
    Definicja.LiczbaPozycjiRazem = stary.LiczbaPozycjiRazem;
    if (n < 20) {
      Definicja.LiczbaTorow = static_cast<std::uint8_t>(n + 1);
      Definicja.ProstyTor[n] = prosty ? 1 : 0;
    }
  }
  WybierzTor();
  return true;
}

bool RuchomeOkna::NowyTorJazdy() {
  if (!DefinicjeCzytelne()) return false;
  const std::vector<TObcDrogowe> dru = Definicje();
  if (!dru.empty()) Definicja = dru.back();
  if (e_.Naglowek().RodzajRuchomego == PojazdDrogowy) {
    TFormDrogowe d(e_, Definicja, !dru.empty());
    if (!Pokaz(d)) return false;
  } else {
    TFormRuchDow d(e_, Definicja, dru);
    if (!Pokaz(d)) return false;
  }
  WybierzTor();
  return true;
}

void RuchomeOkna::WybierzTor() {
  const int n = Definicja.LiczbaTorow;
  const bool prosty = n < 1 || Definicja.ProstyTor[n - 1] != 0;
  UstawPokazTory(true);
  okno_.Przerysuj();
  okno_.EdycjaGeometrii->RozpocznijWyborPunktow("Wybierz tor jazdy", !prosty, [this, prosty] {
    StanEdycji& s = e_.Edycja;
    if (s.PunktyWyboru.size() < (prosty ? 2u : 3u)) return;
    std::vector<TPunkt3> p;
    for (const TPunktWyboru& q : s.PunktyWyboru) p.push_back(PunktWyboru(e_, q));
    s.PunktyWyboru.clear();
    // The bars the track runs on are divided so that no part is longer
    // than half the spacing of the positions.
    ob::GenerujSchematyRuchome(e_, Definicja, p, [this](double dlugosc) { PodzielNaCzesci(e_, dlugosc); });
    okno_.SpeedButtonZakoncz.Click();
    okno_.EdycjaGeometrii->PoZmianie(e_);
  });
}

void RuchomeOkna::UstawPokazTory(bool pokaz) {
  PokazTory.SetChecked(pokaz);
  e_.Rysunek.PokazToryJazdy = pokaz;
}

bool RuchomeOkna::PrzyciskPolowych() const {
  return okno_.PrzyciskiObciazen && okno_.PrzyciskiObciazen->SpeedButtonObroty.Caption() == "Siły polowe";
}

void RuchomeOkna::PokazMenuSilRuchomych() {
  const bool edycja = e_.Tryb != TrybSchematu::Pokaz;
  for (ui::MenuItem* m : {&DodajRuch, &UsunAllRuch, &UsunRuch, &EdytujRuch, &PrzesunSily}) m->SetVisible(edycja);
  // "Opis sił" while it is on or the case has at most 20 field forces,
  // else the submenu with the limit of "Większych od".
  const auto& pol = e_.Obciazenia.SilyPolowe;
  const bool duzo = !OpisSilPol.Checked() &&
                    std::count_if(pol.begin(), pol.end(), [](const TSilaPola& s) { return s.Schemat > 0; }) > 20;
  OpisSilPol.SetChecked(e_.Rysunek.OpisSilPolowych);
  OpisSilPol.SetVisible(!duzo);
  OpisSilPolMenu.SetVisible(duzo);
  if (duzo) {
    const double prog = e_.Rysunek.ProgOpisuSilPolowych != 0 ? e_.Rysunek.ProgOpisuSilPolowych
                                                             : ob::ProgWiekszychSilPolowych(e_);
    WiekszychPol.SetCaption("Większych od: " + FormatujWartosc(e_.Liczby, 0, 4, 4, prog) + " kN");
  }
  // "Pokaż odczyty" while the case has read-outs of its forces.
  const auto& o = e_.Opisy.OdczytyRysunku;
  PokazOdczytyPol.SetVisible(std::any_of(o.begin(), o.end(), [this](const TOdczytRysunku& r) {
    return (r.Rodzaj == kOdczytSilyRuchomej || r.Rodzaj == kOdczytSilyPolowej) && r.Klucz == e_.AktualnySchemat;
  }));
  OpisSilOpu.SetChecked(e_.Rysunek.OpisSilPozaSiatka);
  OpisSilOpu.SetVisible(!e_.Obciazenia.SilyPolowePominiete.empty());
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuRuchome.Popup(p.X, p.Y);
}

bool RuchomeOkna::PrzylozSile(const TSilaPola& s, bool ruchoma) {
  const ob::MiejscePunktu m = ob::PrzylozSilePolowa(e_, {s.P[0], s.P[1], s.P[2]}, {s.Punkt[0], s.Punkt[1], s.Punkt[2]},
                                                    Definicja.Odchylka, ruchoma);
  if (m.Numer == 0) return false;
  if (m.NaPrecie) {
    e_.ZbiorWyboru = {m.Numer};
    PodzielNaCzesci(e_, 1.0);
    okno_.EdycjaGeometrii->PoZmianie(e_);
  }
  okno_.Przerysuj();
  return true;
}

void RuchomeOkna::WybierzSily(int rodzaj) {
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  ZbierzPunktySil(e_);
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz siły", [this, rodzaj] { PoWyborzeSil(rodzaj); });
  okno_.EdycjaGeometrii->OknoWybor.Click();
  okno_.SpeedButtonZakoncz.SetVisible(true);
}

void RuchomeOkna::PoWyborzeSil(int rodzaj) {
  e_.Rysunek.PunktySilPolowych.clear();
  const StanEdycji& st = e_.Edycja;
  std::vector<TSilaPola>& lista = ob::MaSilyRuchome(e_) ? e_.Obciazenia.SilyRuchome : e_.Obciazenia.SilyPolowe;
  const bool ruchome = &lista == &e_.Obciazenia.SilyRuchome;
  auto wybrana = [&](const TSilaPola& s) {
    if (s.Schemat <= 0) return false;
    const ui::TPoint p = RzutujPunkt(e_, {s.Punkt[0], s.Punkt[1], s.Punkt[2]});
    return st.Lewy < p.X && p.X < st.Prawy && st.Gorny < p.Y && p.Y < st.Dolny;
  };
  if (rodzaj == 3) {
    PrzesunWybraneSily();
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
    okno_.Przerysuj();
    return;
  }
  bool zmiana = false;
  for (TSilaPola& s : lista) {
    if (!wybrana(s)) continue;
    if (rodzaj == 1) {
      s.Schemat = 0;  // dropped when the case is stored
      zmiana = true;
      continue;
    }
    if (ruchome) EdytujSileRuchoma(s);
    else EdytujSilePolowa(s);
    break;
  }
  if (zmiana) {
    e_.SchematZmieniony = true;
    e_.Naglowek().ModelZmieniony = 1;
  }
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
  okno_.Przerysuj();
}

void RuchomeOkna::PrzesunWybraneSily() {
  // The picked forces of the three lists: the moving ones of the case,
  // then its field forces and those kept outside the model, each by its
  // list and place (the lists grow below, so no pointer is kept).
  const StanEdycji& st = e_.Edycja;
  TObciazeniaSchematu& o = e_.Obciazenia;
  std::vector<TSilaPola>* listy[3] = {&o.SilyRuchome, &o.SilyPolowe, &o.SilyPolowePominiete};
  std::vector<std::pair<int, std::size_t>> wybrane;  // the list (0..2) and the place in it
  std::vector<TSilaPola*> oznaczone;
  for (int l = 0; l < 3; ++l)
    for (std::size_t i = 0; i < listy[l]->size(); ++i) {
      TSilaPola& s = (*listy[l])[i];
      if (s.Schemat <= 0 && l != 2) continue;
      const ui::TPoint p = RzutujPunkt(e_, {s.Punkt[0], s.Punkt[1], s.Punkt[2]});
      if (st.Lewy < p.X && p.X < st.Prawy && st.Gorny < p.Y && p.Y < st.Dolny) {
        wybrane.push_back({l, i});
        oznaczone.push_back(&s);
      }
    }
  if (wybrane.empty()) return;
  OznaczWybraneSily(e_, oznaczone);
  // The node-shifting dialog moves nodes: the force points stand in as
  // nodes after the model's own for the time of the dialog, so that its
  // arrows, common coordinates and increments act on them alike.
  std::vector<TWezel>& wezly = e_.WspolrzedneWezlow;
  const std::size_t n0 = wezly.size();
  std::vector<std::int32_t> numery;
  for (const TSilaPola* s : oznaczone) {
    TWezel w{};
    w.x = s->Punkt[0], w.y = s->Punkt[1], w.z = s->Punkt[2];
    wezly.push_back(w);
    numery.push_back(static_cast<std::int32_t>(wezly.size()));
  }
  bool ok = false;
  {
    TFormPrzesunWez d(e_, numery, [this] { okno_.Przerysuj(); });
    d.SetCaption("Przesuwanie sił polowych");
    d.TrybSil();
    ok = okno_.EdycjaGeometrii->PokazDialog(d);
    if (ok && !d.Krokami()) {
      const TPrzesuniecieWezlow& p = d.Przesuniecie;
      for (std::size_t k = n0; k < wezly.size(); ++k) {
        double* w[3] = {&wezly[k].x, &wezly[k].y, &wezly[k].z};
        const double v[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i) {
          if (p.Przyrosty) *w[i] += v[i];
          else if (p.Ustaw[i]) *w[i] = v[i];
        }
      }
    }
  }
  e_.Rysunek.WybraneSily.clear();
  // "Anuluj" has put the points back as they were.
  for (std::size_t k = 0; k < wybrane.size(); ++k) {
    const TWezel& w = wezly[n0 + k];
    TSilaPola& s = (*listy[wybrane[k].first])[wybrane[k].second];
    s.Punkt[0] = w.x, s.Punkt[1] = w.y, s.Punkt[2] = w.z;
  }
  wezly.resize(n0);
  if (!ok) return;
  PrzeniesSilyPolowe(wybrane);
  e_.SchematZmieniony = true;
  e_.Naglowek().ModelZmieniony = 1;
}

void RuchomeOkna::PrzeniesSilyPolowe(const std::vector<std::pair<int, std::size_t>>& wybrane) {
  // A force moved off every element leaves the case (its record marked
  // removed, its labels off) and is kept outside the model; one moved back
  // onto an element joins the case's forces. What lies under a point is
  // found as the forces were placed, within the pick tolerance.
  TObciazeniaSchematu& o = e_.Obciazenia;
  std::vector<TSilaPola>* listy[3] = {&o.SilyRuchome, &o.SilyPolowe, &o.SilyPolowePominiete};
  const double tolerancja = e_.Naglowek().Odchylka;
  std::vector<TSilaPola> wyszly, weszly;
  for (const auto& [l, i] : wybrane) {
    TSilaPola& s = (*listy[l])[i];
    const bool wModelu = ob::ZnajdzMiejscePunktu(e_, s.Punkt[0], s.Punkt[1], s.Punkt[2], tolerancja).Numer != 0;
    if (l == 2 && wModelu) {
      weszly.push_back(s);
      weszly.back().Schemat = e_.AktualnySchemat;
      s.Schemat = -1;
    } else if (l != 2 && !wModelu) {
      wyszly.push_back(s);
      wyszly.back().Schemat = 0;
      s.Schemat = 0;
      // The labels of the field forces stand by their place in that list.
      if (l == 1)
        for (TOdczytRysunku& r : e_.Opisy.OdczytyRysunku)
          if (r.Rodzaj == kOpisSilyPolowej && r.Numer == static_cast<std::int32_t>(i + 1)) r.Rodzaj = kOdczytWspolrzednych;
    }
  }
  auto& pominiete = o.SilyPolowePominiete;
  pominiete.erase(std::remove_if(pominiete.begin(), pominiete.end(), [](const TSilaPola& s) { return s.Schemat != 0; }),
                  pominiete.end());
  pominiete.insert(pominiete.end(), wyszly.begin(), wyszly.end());
  std::vector<TSilaPola>& do_ = !o.SilyPolowe.empty() || o.SilyRuchome.empty() ? o.SilyPolowe : o.SilyRuchome;
  do_.insert(do_.end(), weszly.begin(), weszly.end());
}

void RuchomeOkna::EdytujSileRuchoma(TSilaPola& s) {
  // The forces shown in the frame of the first track of the first
  // definition: along it, across it, and vertical downwards.
  double alfa = 0;
  const std::vector<TObcDrogowe> dru = Definicje(false);
  if (!dru.empty()) {
    const double* t = dru.front().PunktyToru[0];
    alfa = std::atan2(t[4] - t[1], t[3] - t[0]);
  }
  const double c = std::cos(alfa), sn = std::sin(alfa);
  BiezacaSila = s;
  BiezacaSila.P[0] = s.P[0] * c + s.P[1] * sn;
  BiezacaSila.P[1] = s.P[0] * sn - s.P[1] * c;
  BiezacaSila.P[2] = -s.P[2];
  TFormNowaSilaR d(e_, BiezacaSila, e_.AktualnySchemat, true, false, e_.Rysunek.OpisSilPolowych);
  if (okno_.PrzyciskiObciazen && okno_.PrzyciskiObciazen->SpeedButtonObroty.Caption() == "Ruchome")
    d.SetCaption("Siła ruchoma");
  const bool ok = okno_.EdycjaGeometrii->PokazDialog(d);
  const TSilaPola n = BiezacaSila;
  BiezacaSila = TSilaPola{};
  if (!ok) return;
  if (ob::ZnajdzMiejscePunktu(e_, n.Punkt[0], n.Punkt[1], n.Punkt[2], Definicja.Odchylka).Numer == 0) {
    KomunikatEdytora(e_, "INFORMACJA", "Siła działa poza modelem", "", "OK");
    return;
  }
  s = n;
  s.P[0] = n.P[0] * c + n.P[1] * sn;
  s.P[1] = n.P[0] * sn - n.P[1] * c;
  s.P[2] = -n.P[2];
  e_.SchematZmieniony = true;
  e_.Naglowek().ModelZmieniony = 1;
}

void RuchomeOkna::EdytujSilePolowa(TSilaPola& s) {
  BiezacaSila = s;
  TFormNowaSilaPol d(e_, BiezacaSila, e_.AktualnySchemat, e_.Rysunek.OpisSilPolowych);
  const bool ok = okno_.EdycjaGeometrii->PokazDialog(d);
  const TSilaPola n = BiezacaSila;
  BiezacaSila = TSilaPola{};
  if (!ok) return;
  const ob::MiejscePunktu m = ob::ZnajdzMiejscePunktu(e_, n.Punkt[0], n.Punkt[1], n.Punkt[2], Definicja.Odchylka);
  if (m.Numer == 0) {
    KomunikatEdytora(e_, "INFORMACJA", "Siła działa poza modelem", "", "OK");
    return;
  }
  s = n;
  e_.SchematZmieniony = true;
  e_.Naglowek().ModelZmieniony = 1;
  if (m.NaPrecie) {
    e_.ZbiorWyboru = {m.Numer};
    PodzielNaCzesci(e_, 1.0);
    okno_.EdycjaGeometrii->PoZmianie(e_);
  }
}

void RuchomeOkna::TylkoPowloki() {
  if (e_.Naglowek().TypModelu == Powloka && e_.LiczbaPlaskich() > 0) okno_.TylkoPlytyClick();
}

bool RuchomeOkna::DodajSilyRuchome() {
  TylkoPowloki();
  e_.Naglowek().ModelZmieniony = 1;
  e_.SchematZmieniony = true;
  // A generated case takes moving forces, any other one field forces.
  const bool ruchoma = e_.BiezacySchemat.SilyRuchome != 0;
  bool dodane = false;
  for (;;) {
    okno_.KoniecTrybuEdycji(false, false);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
    TFormNowaSilaR d(e_, BiezacaSila, e_.AktualnySchemat, !e_.Obciazenia.SilyRuchome.empty(),
                     !e_.Obciazenia.SilyPolowe.empty(), e_.Rysunek.OpisSilPolowych);
    d.SpeedButtonAnuluj.SetCaption("Koniec");
    if (okno_.PrzyciskiObciazen && okno_.PrzyciskiObciazen->SpeedButtonObroty.Caption() == "Ruchome")
      d.SetCaption("Siła ruchoma");
    okno_.NaMiejsceDialogu(d);
    const bool ok = d.ShowModal() == ui::mrOk;
    if (!ok) {
      okno_.PozycjaOkna = {d.Left(), d.Top()};
      break;
    }
    TSilaPola s = BiezacaSila;
    BiezacaSila = TSilaPola{};
    // The dialog's vertical force is positive downwards.
    if (ruchoma) s.P[2] = -s.P[2];
    dodane |= PrzylozSile(s, ruchoma);
    // The next dialog a little aside, not over the force just given.
    okno_.PozycjaOkna = {d.Left() + 20, d.Top() + 20};
  }
  if (okno_.PrzyciskiObciazen) {
    okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
    okno_.PrzyciskiObciazen->PokazPrzyciski();
  }
  okno_.KoniecTrybuEdycji(true, true);
  return dodane;
}

bool RuchomeOkna::ZadajSilyPolowe() {
  TylkoPowloki();
  e_.Naglowek().ModelZmieniony = 1;
  e_.SchematZmieniony = true;
  bool dodane = false;
  for (;;) {
    okno_.KoniecTrybuEdycji(false, false);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
    TFormNowaSilaPol d(e_, BiezacaSila, e_.AktualnySchemat, e_.Rysunek.OpisSilPolowych);
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (!ok) break;
    // The point is found with the moving loads' selection deviation; a
    // force at the place of another replaces it after the question.
    const TSilaPola s = BiezacaSila;
    BiezacaSila = TSilaPola{};
    dodane |= PrzylozSile(s, false);
  }
  if (!dodane && e_.Obciazenia.SilyPolowe.empty()) e_.BiezacySchemat.SilyPolowe = 0;
  if (okno_.PrzyciskiObciazen) {
    okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
    okno_.PrzyciskiObciazen->PokazPrzyciski();
  }
  okno_.KoniecTrybuEdycji(true, true);
  return dodane;
}

}  // namespace qd6::edytor
