#include "editor/okno/wydruk_listy.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "komunikaty/okno_strony_wydruku.h"
#include "komunikaty/wydruk_linii.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/opisy_jezyka.h"
#include "editor/porady.h"
#include "ui/printer.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// The lines of a page while the task holds none.
constexpr int kLiniiDomyslnie = 60;

WydrukLinii Drukarka(Edytor& e, const UstawieniaDrukarki& d) {
  Edytor::StanWydrukuList& s = e.WydrukList;
  return WydrukLinii({s.LiniiWBuforze, s.NowyDokument, s.StronaZakonczona, s.SkalaWydruku}, e.Naglowek(), d,
                     ui::GetPrinter(), kLiniiDomyslnie, PolozenieStopki::OdGory);
}

// The version line of a page header, its keyword in the language of the
// prints.
std::string LiniaWersji(const Edytor& e) { return CzytajOpisOpcji(e, "wersja", ": 6.") + "24"; }

// A page of pictures still waiting is finished before a listing prints on
// the printer: the next page of its job with "HP4L" (the listing goes on in
// that job), else the end of the job.
void ZakonczStroneRysunkow(Edytor& e, const UstawieniaDrukarki& d, ui::Printer& p) {
  StanStronyRysunkow& r = e.Rysunek.Strona;
  if (r.RysunkiNaStronie == 0 || r.BrakWydruku || !p.Printing()) return;
  Edytor::StanWydrukuList& s = e.WydrukList;
  if (d.HP4L && p.NewPage()) {
    s.NowyDokument = false;
    s.StronaZakonczona = false;
    s.SkalaWydruku = static_cast<double>(p.PageWidth()) / std::max(1, d.PrintSkala);
  } else {
    static_cast<void>(p.EndDoc());  // a job that cannot be finished is dropped all the same
    r.BrakWydruku = true;
    s.NowyDokument = true;
  }
  s.LiniiWBuforze = 0;
  r.RysunkiNaStronie = 0;
}

// The page settings and the page number travel with the task.
void ZapiszStrone(Edytor& e) {
  const PlikZadania& plik = e.zadanie.Pliki.OGL;
  static_cast<void>(ZapisUdany(e, plik, qd6::ZapiszNaglowekZadania(plik, e.zadanie.Naglowek)));  // its message is shown
}

std::size_t Znakow(const std::string& t) {
  return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string LiniaNaglowkowDruku(const std::vector<std::string>& naglowki, const std::vector<std::size_t>& szerokosci,
                                const std::string& wyrozniony, bool ciag) {
  std::string t;
  for (std::size_t k = 0; k < naglowki.size() && k < 10; ++k) {
    if (naglowki[k].empty()) continue;
    std::string n = naglowki[k];
    if (n == wyrozniony) n = " " + n;
    else {
      const std::size_t s = k < szerokosci.size() ? szerokosci[k] : 0;
      const std::size_t z = Znakow(n);
      if (s > z) n = std::string(s - z, ' ') + n;
    }
    if (k == 0 && ciag && !n.empty()) n.erase(0, 1);
    t += n;
  }
  return t;
}

TFormNumerStr::TFormNumerStr(Edytor& e, int liniiTabeli) : Form("TFormNumerStr"), e_(e), liniiTabeli_(liniiTabeli) {
  SetCaption("Opis tabeli");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelNumer.SetCaption("Numer początkowej strony");
  CheckBoxRys.SetCaption("Rysunek z numerami");
  // The fields end with Enter (which moves to "OK"): the dialog says so.
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  SpeedButtonUstaw.SetCaption("Ustaw stronę");
  SpeedButtonUstaw.SetHint("Ustawienia strony wydruku");
  SpeedButtonBufor.SetCaption("Drukuj z bufora");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  // The table's description, the pages printed and the first page's
  // number, the lines on a page and in the buffer beside the picture box
  // and the buffer's print, the buttons.
  ui::Describe(*this, {ui::Item(&EditOpis).Chars(56).Fill(),
                       ui::Row{ui::Item(&LabelLiczba).Texts({"Wydrukowano stron: 99999"}), ui::Stretch(), &LabelNumer,
                               ui::Spin(EditNumer, UpDownNumer, 5)},
                       ui::Row{ui::Column{ui::Item(&LabelNaStronie).Texts({"Liczba linii na stronie: 99999"}),
                                          ui::Item(&LabelWBuforze).Texts({"Liczba linii w buforze: 99999"})},
                               ui::Stretch(), ui::Column{&CheckBoxRys, &SpeedButtonBufor}},
                       ui::Row{ui::Stretch(), &LabelEnter},
                       ui::Buttons{&SpeedButtonUstaw, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});

  PodlaczPolaNumeruStrony(EditOpis, EditNumer, UpDownNumer, ButtonOK);
  CheckBoxRys.OnClick = [this](ui::Component*) { e_.Naglowek().RysunekZNumerami = CheckBoxRys.Checked() ? 1 : 0; };
  // The waiting page is finished now (its footer first when pages are
  // numbered); nothing of the table is printed.
  SpeedButtonBufor.OnClick = [this](ui::Component*) {
    SpeedButtonBufor.SetEnabled(false);
    const UstawieniaDrukarki d = CzytajUstawieniaDrukarki();
    WydrukLinii druk = Drukarka(e_, d);
    if (e_.Naglowek().PierwszaStrona >= 0) druk.StopkaStrony();
    else druk.KoniecStrony();
    e_.WydrukList.LiniiWBuforze = 0;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonUstaw.OnClick = [this](ui::Component*) {
    const UstawieniaDrukarki d = CzytajUstawieniaDrukarki();
    TFormStrona f(e_.Naglowek(), d, e_.Sufler, ProgramStrony::Edytor);
    f.SetLeft(e_.Sufler.PolozenieDialogu.X);
    f.SetTop(e_.Sufler.PolozenieDialogu.Y + 100);
    const int wynik = f.ShowModal();
    e_.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
    if (wynik == ui::mrOk) {
      if (e_.Naglowek().LiniiNaStronie == 0) e_.Naglowek().LiniiNaStronie = kLiniiDomyslnie;
      ZapiszStrone(e_);
      PokazStrone();
    }
    ButtonOK.SetFocus();
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  OnActivate = [this](ui::Component*) {
    // A table that goes on on the open page and does not fit on it is split.
    const TNaglowekZadania& h = e_.Naglowek();
    if (h.BezNowejStrony != 0) {
      const int linii = h.LiniiNaStronie > 0 ? h.LiniiNaStronie : kLiniiDomyslnie;
      if (linii - (h.PierwszaStrona >= 0 ? 1 : 0) < liniiTabeli_ + e_.WydrukList.LiniiWBuforze + 4)
        KomunikatEdytora(e_, "UWAGA", "Nowa tabela będzie podzielona", "");
    }
    EditOpis.SetFocus();
  };
  EditOpis.SetText(e_.WydrukList.OpisTabeli.empty() ? e_.Naglowek().Temat.Tekst() : e_.WydrukList.OpisTabeli);
  CheckBoxRys.SetChecked(e_.Naglowek().RysunekZNumerami != 0);
  PokazStrone();
}

void TFormNumerStr::PokazStrone() {
  const TNaglowekZadania& h = e_.Naglowek();
  const bool numerowane = h.PierwszaStrona >= 0;
  LabelNumer.SetVisible(numerowane);
  EditNumer.SetVisible(numerowane);
  UpDownNumer.SetVisible(numerowane);
  EditNumer.SetText(std::to_string(std::max(1, h.PierwszaStrona)));
  LabelLiczba.SetVisible(h.PierwszaStrona > 0);
  LabelLiczba.SetCaption("Wydrukowano stron: " + std::to_string(std::max(0, h.PierwszaStrona - 1)));
  LabelNaStronie.SetCaption("Liczba linii na stronie: " +
                            std::to_string(h.LiniiNaStronie > 0 ? h.LiniiNaStronie : kLiniiDomyslnie));
  const int bufor = e_.WydrukList.LiniiWBuforze;
  LabelWBuforze.SetCaption("Liczba linii w buforze: " + std::to_string(bufor));
  LabelWBuforze.SetVisible(bufor > 0);
  SpeedButtonBufor.SetVisible(bufor > 0);
}

bool DrukujListe(Edytor& e, const TabelaWydruku& t) {
  Sufler(e, "Drukowanie");
  {
    TFormNumerStr f(e, static_cast<int>(t.Linie.size()));
    f.SetLeft(e.Sufler.PolozenieDialogu.X);
    f.SetTop(e.Sufler.PolozenieDialogu.Y);
    const int wynik = f.ShowModal();
    e.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
    if (wynik != ui::mrOk || !f.SpeedButtonBufor.Enabled()) {
      // The footer of a page printed from the dialog raised the page
      // number: the task keeps it.
      if (!f.SpeedButtonBufor.Enabled()) ZapiszStrone(e);
      return false;
    }
    e.WydrukList.OpisTabeli = f.EditOpis.Text();
    if (f.EditNumer.Visible()) e.Naglowek().PierwszaStrona = std::max(1, std::atoi(f.EditNumer.Text().c_str()));
  }
  TNaglowekZadania& h = e.Naglowek();
  Edytor::StanWydrukuList& s = e.WydrukList;
  const UstawieniaDrukarki d = CzytajUstawieniaDrukarki();
  ui::Printer& p = ui::GetPrinter();
  if (p.Folder.empty()) p.Folder = e.zadanie.Folder;
  ZakonczStroneRysunkow(e, d, p);
  WydrukLinii druk = Drukarka(e, d);
  // The header of a page that a page break opened: the version line, the
  // dashes and the column headings of the open listing.
  auto naglowekStrony = [&](bool) {
    return druk.Linia(LiniaWersji(e), "Times New Roman", true) &&
           druk.Linia(std::string(140, '-'), "Times New Roman") && druk.Linia(t.NaglowekStrony, "Courier New", true);
  };
  druk.NaglowekCiagu = [&] { return naglowekStrony(true); };
  bool ok = true;
  if (h.BezNowejStrony == 0 || s.LiniiWBuforze == 0 || !p.Printing()) {
    s.LiniiWBuforze = 0;
    ok = druk.PoczatekStrony() && naglowekStrony(false);
    if (ok && h.BezNaglowkaListy == 0)
      ok = druk.Linia(PiszNaglowekListy(e), "Times New Roman") &&
           druk.Linia(std::string(140, '-'), "Times New Roman");
    if (ok) ok = druk.Linia("Opis: " + s.OpisTabeli, "Times New Roman");
  }
  // The model sketch with the table: a box of the task's picture size
  // under the lines so far, then as many line places as it takes.
  if (ok && h.RysunekZNumerami != 0) {
    ui::Canvas& c = p.Canvas();
    const double k = s.SkalaWydruku;
    const int szer = h.SzerokoscObrazuListy != 0 ? h.SzerokoscObrazuListy : 170;
    const int wys = h.WysokoscObrazuListy != 0 ? h.WysokoscObrazuListy : 100;
    const int gorny = h.PusteLinieNaGorze != 0 ? h.PusteLinieNaGorze : d.Gorny;
    const int y = c.TextHeight("1") * s.LiniiWBuforze + Zaokraglij((gorny - d.Gorny + 5) * k);
    DrukujSzkicWRamce(e, c, druk.Lewo(), y, Zaokraglij(szer * k), Zaokraglij(wys * k), k);
    ok = druk.Odstep(Zaokraglij((wys + 10) / 4.0));
  }
  if (ok)
    ok = druk.Linia("", "Times New Roman") && druk.Linia(t.Podpis, "Times New Roman") &&
         druk.Linia("", "Times New Roman") && druk.Linia(t.NaglowekTabeli, "Courier New", true);
  for (std::size_t i = 0; ok && i < t.Linie.size(); ++i) {
    const std::string& l = t.Linie[i];
    ok = druk.Linia(l, "Courier New", t.GrubeBezOdstepu && !l.empty() && l.front() != ' ');
  }
  // The page ends unless the next print goes on on it; the task keeps the
  // page number also when the lines failed half way.
  if (h.BezNowejStrony == 0 && p.Printing()) {
    if (h.PierwszaStrona >= 0) druk.StopkaStrony();
    else if (s.LiniiWBuforze > 0) druk.KoniecStrony();
    s.LiniiWBuforze = 0;
  }
  ZapiszStrone(e);
  return ok;
}

bool DrukujPorade(Edytor& e, const std::string& podpis, const std::vector<std::string>& linie) {
  if (!KomunikatEdytora(e, KomunikatPytanie, "Czy wydrukować opis tej opcji", "", "Tak", "Nie")) return false;
  TNaglowekZadania& h = e.Naglowek();
  Edytor::StanWydrukuList& s = e.WydrukList;
  // Listing settings that leave no room for the printer's margins are set
  // first; the task's own lines a page are what the dialog shows and what
  // its "OK" writes with the header.
  {
    const UstawieniaDrukarki d = CzytajUstawieniaDrukarki();
    if (h.SpacjeZLewej <= d.Lewy || h.PusteLinieNaGorze <= d.Gorny) {
      TFormStrona f(h, d, e.Sufler, ProgramStrony::Edytor);
      f.SetLeft(e.Sufler.PolozenieDialogu.X);
      f.SetTop(e.Sufler.PolozenieDialogu.Y + 100);
      const int wynik = f.ShowModal();
      e.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
      if (wynik == ui::mrOk) ZapiszStrone(e);
    }
  }
  // A hint is printed on pages of 65 lines whatever the task's listings
  // take; the task's own number comes back after it.
  const std::int32_t linii = h.LiniiNaStronie;
  h.LiniiNaStronie = 65;
  const UstawieniaDrukarki d = CzytajUstawieniaDrukarki();
  ui::Printer& p = ui::GetPrinter();
  if (p.Folder.empty()) p.Folder = e.zadanie.Folder;
  WydrukLinii druk = Drukarka(e, d);
  auto naglowekStrony = [&] {
    return druk.Linia(LiniaWersji(e), "Times New Roman", true) && druk.Linia(std::string(140, '-'), "Times New Roman");
  };
  druk.NaglowekCiagu = naglowekStrony;
  s.LiniiWBuforze = 0;
  bool ok = druk.PoczatekStrony() && naglowekStrony() && druk.Linia("", "Times New Roman") &&
            druk.Linia(podpis, "Times New Roman", true) && druk.Linia("", "Times New Roman");
  for (std::size_t i = 0; ok && i < linie.size(); ++i) ok = druk.Linia(linie[i]);
  // The page ends: the next page of the job with "HP4L", else the job.
  if (p.Printing()) druk.KoniecStrony();
  s.LiniiWBuforze = 0;
  h.LiniiNaStronie = linii;
  return ok;
}

void ZakonczWydrukList(Edytor& e) {
  Edytor::StanWydrukuList& s = e.WydrukList;
  ui::Printer& p = ui::GetPrinter();
  if (!s.NowyDokument && p.Printing()) p.EndDoc();
  s.NowyDokument = true;
  s.StronaZakonczona = false;
  s.LiniiWBuforze = 0;
}

namespace {

const ui::FormRegistration kRejestracjaOpisuTabeli{"Tobrin6", "TFormNumerStr", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormNumerStr>(e, 40); });
}};

}  // namespace

}  // namespace qd6::edytor
