<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save the lines that could not be read</source>
        <translation>Nicht lesbare Zeilen speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Liste exportieren …</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>the system gives no reason</source>
        <translation>das System nennt keinen Grund</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>sie ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is too large to be a lock file</source>
        <translation>sie ist zu groß für eine Sperrdatei</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>sie ist eine Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>it is a device or a socket, not a file</source>
        <translation>sie ist ein Gerät oder ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is empty or damaged</source>
        <translation>sie ist leer oder beschädigt</translation>
    </message>
    <message>
        <source>it was made by process %1 on the computer “%2”, where this one cannot see whether that process still runs</source>
        <translation>sie wurde von Prozess %1 auf dem Rechner „%2“ angelegt, und von diesem Rechner aus lässt sich nicht prüfen, ob dieser Prozess noch läuft</translation>
    </message>
    <message>
        <source>another window holds it now</source>
        <translation>ein anderes Fenster hält sie jetzt</translation>
    </message>
    <message>
        <source> (process %1 on %2)</source>
        <translation> (Prozess %1 auf %2)</translation>
    </message>
    <message>
        <source> field(s)</source>
        <translation> Feld(er)</translation>
    </message>
    <message>
        <source>How many fields the value is written over, from its column on</source>
        <translation>Über wie viele Felder sich der Wert ab seiner Spalte erstreckt</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert …</translation>
    </message>
    <message>
        <source>Reading %1 stopped: %2</source>
        <translation>Lesen von %1 abgebrochen: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to import %1; the list is as it was.</source>
        <translation>Zum Importieren von %1 reicht der Speicher nicht; die Liste ist unverändert.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Exporting to %1…</source>
        <translation>Export nach %1 …</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>orvanta::EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>Zeilen &amp;löschen</translation>
    </message>
</context>
<context>
    <name>orvanta::EpochSelector</name>
    <message>
        <source>Not an epoch: type a B or J epoch (B1975.5, J2016.0), a Julian date (JD2460000.5) or a date YYYY-MM-DD</source>
        <translation>Keine Epoche: Geben Sie eine B- oder J-Epoche (B1975.5, J2016.0), ein Julianisches Datum (JD2460000.5) oder ein Datum JJJJ-MM-TT ein</translation>
    </message>
    <message>
        <source>Epoch:</source>
        <translation>Epoche:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Observed:</source>
        <translation>Beobachtet:</translation>
    </message>
    <message>
        <source>Epoch of observation of the FK4 positions: a B or J epoch, a Julian date JD... or a date YYYY-MM-DD</source>
        <translation>Beobachtungsepoche der FK4-Positionen: eine B- oder J-Epoche, ein Julianisches Datum JD… oder ein Datum JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>System:</translation>
    </message>
</context>
<context>
    <name>orvanta::FileTypes</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (%1);;All files (*)</source>
        <translation>Textdateien (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv *.tab);;</source>
        <translation>Tabulatorgetrennte Dateien (*.tsv *.tab);;</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;</source>
        <translation>Kommagetrennte Dateien (*.csv);;</translation>
    </message>
</context>
<context>
    <name>orvanta::FormatSelector</name>
    <message>
        <source>Input Format</source>
        <translation>Eingabeformat</translation>
    </message>
    <message>
        <source>RA:</source>
        <translation>RA:</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Dek.:</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Stellen:</translation>
    </message>
    <message>
        <source>Localised decimal point</source>
        <translation>Lokales Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Localised decimal point (%1)</source>
        <translation>Lokales Dezimaltrennzeichen (%1)</translation>
    </message>
    <message>
        <source>Not applicable for this locality (your decimal point is a period).</source>
        <translation>Für diese Region nicht zutreffend (Ihr Dezimaltrennzeichen ist ein Punkt).</translation>
    </message>
</context>
<context>
    <name>orvanta::ImportPreviewDialog</name>
    <message>
        <source>hours or degrees?</source>
        <translation>Stunden oder Grad?</translation>
    </message>
    <message>
        <source>Decimal comma</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>First line is a heading</source>
        <translation>Erste Zeile ist eine Überschrift</translation>
    </message>
    <message>
        <source>List layout:</source>
        <translation>Listenaufbau:</translation>
    </message>
    <message>
        <source>RA layout:</source>
        <translation>RA-Schreibweise:</translation>
    </message>
    <message>
        <source>Dec layout:</source>
        <translation>Dek.-Schreibweise:</translation>
    </message>
    <message>
        <source>Label column:</source>
        <translation>Bezeichnungsspalte:</translation>
    </message>
    <message>
        <source>RA column:</source>
        <translation>RA-Spalte:</translation>
    </message>
    <message>
        <source>Dec column:</source>
        <translation>Dek.-Spalte:</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Erkannt: %1.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>RA, Dec and the label must be different columns</source>
        <translation>RA, Dek. und Bezeichnung müssen in verschiedenen Spalten stehen</translation>
    </message>
    <message>
        <source>The RA values could be hours or degrees: choose the RA layout.</source>
        <translation>Die RA-Werte könnten Stunden oder Grad sein: Wählen Sie die RA-Schreibweise.</translation>
    </message>
    <message>
        <source>Which fields hold RA and Dec cannot be told (%1): choose the columns.</source>
        <translation>Welche Felder RA und Dek. enthalten, ist nicht erkennbar (%1): Wählen Sie die Spalten.</translation>
    </message>
    <message>
        <source>How the values are written cannot be told (%1): choose the layouts.</source>
        <translation>Wie die Werte geschrieben sind, ist nicht erkennbar (%1): Wählen Sie die Schreibweisen.</translation>
    </message>
    <message>
        <source>RA reads as</source>
        <translation>RA gelesen als</translation>
    </message>
    <message>
        <source>Dec reads as</source>
        <translation>Dek. gelesen als</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>RA</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dek.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Proper motion in RA (μα cos δ), in milliarcseconds a year</source>
        <translation>Eigenbewegung in RA (μα cos δ), in Millibogensekunden pro Jahr</translation>
    </message>
    <message>
        <source>Proper motion in Dec, in milliarcseconds a year</source>
        <translation>Eigenbewegung in Dek., in Millibogensekunden pro Jahr</translation>
    </message>
    <message>
        <source>Parallax, in milliarcseconds</source>
        <translation>Parallaxe, in Millibogensekunden</translation>
    </message>
    <message>
        <source>Radial velocity, in km/s</source>
        <translation>Radialgeschwindigkeit, in km/s</translation>
    </message>
    <message>
        <source>pmRA column:</source>
        <translation>pmRA-Spalte:</translation>
    </message>
    <message>
        <source>pmDec column:</source>
        <translation>pmDek-Spalte:</translation>
    </message>
    <message>
        <source>Parallax column:</source>
        <translation>Parallaxenspalte:</translation>
    </message>
    <message>
        <source>RV column:</source>
        <translation>RV-Spalte:</translation>
    </message>
    <message>
        <source>A motion column cannot be a column of RA or Dec</source>
        <translation>Eine Bewegungsspalte kann keine Spalte von RA oder Dek. sein</translation>
    </message>
    <message>
        <source>pmRA</source>
        <translation>pmRA</translation>
    </message>
    <message>
        <source>pmDec</source>
        <translation>pmDek</translation>
    </message>
    <message>
        <source>Parallax</source>
        <translation>Parallaxe</translation>
    </message>
    <message>
        <source>RV</source>
        <translation>RV</translation>
    </message>
</context>
<context>
    <name>orvanta::ListEdits</name>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Import von %1</translation>
    </message>
</context>
<context>
    <name>orvanta::MainWindow</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Input Epoch</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Output Epoch</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Input Format</source>
        <translation>Eingabeformat</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>File Import</source>
        <translation>Dateiimport</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <source>List Export</source>
        <translation>Listenexport</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xport …</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Orvanta</source>
        <translation>Ü&amp;ber Orvanta</translation>
    </message>
    <message>
        <source>About Orvanta</source>
        <translation>Über Orvanta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Exact Epochs</source>
        <translation>&amp;Exakte Epochen</translation>
    </message>
    <message>
        <source>B and J presets are the Besselian and Julian epochs (J2000.0 = JD 2451545.0), not January 1, 0 h; the epoch box also takes B1975.5, J2016.0 or JD2460000.5, and JNow is the current instant</source>
        <translation>Die B- und J-Vorgaben sind die besselschen und julianischen Epochen (J2000.0 = JD 2451545.0), nicht der 1. Januar, 0 h; das Epochenfeld nimmt auch B1975.5, J2016.0 oder JD2460000.5 an, und JNow ist der aktuelle Zeitpunkt</translation>
    </message>
    <message>
        <source>Added %1 %2</source>
        <translation>Hinzugefügt: %1 %2</translation>
    </message>
    <message>
        <source>Converting the list…</source>
        <translation>Die Liste wird umgerechnet …</translation>
    </message>
    <message>
        <source>With another frame than FK5 in play, the B and J presets stand for the Besselian and Julian epochs (J2000.0 = JD 2451545.0)</source>
        <translation>Ist ein anderes Bezugssystem als FK5 beteiligt, stehen die B- und J-Vorgaben für die besselschen und julianischen Epochen (J2000.0 = JD 2451545.0)</translation>
    </message>
    <message>
        <source>Cleared %1 - %2 undoes it</source>
        <translation>%1 geleert – %2 macht es rückgängig</translation>
    </message>
    <message>
        <source>Deleted %1 - %2 undoes it</source>
        <translation>%1 gelöscht – %2 macht es rückgängig</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>Details…</source>
        <translation>Details …</translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>Import of %1 cancelled; the list is as it was</source>
        <translation>Import von %1 abgebrochen; die Liste ist unverändert</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>%1 aus %2 importiert</translation>
    </message>
    <message>
        <source>%1; %2 could not be read</source>
        <translation>%1; %2 nicht lesbar</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>Restoring the saved list: %1 of %2 rows</source>
        <translation>Gespeicherte Liste wird wiederhergestellt: %1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>There is not enough memory to restore the saved list. It stays in the settings file as it is; rows added in this window are not saved.</source>
        <translation>Zum Wiederherstellen der gespeicherten Liste reicht der Speicher nicht. Sie bleibt unverändert in der Einstellungsdatei; in diesem Fenster hinzugefügte Zeilen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>Speicher erschöpft</translation>
    </message>
    <message>
        <source>The workspace could not be saved to %1: %2.</source>
        <translation>Der Arbeitsbereich konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>button</comment>
        <translation>&amp;Import …</translation>
    </message>
    <message>
        <source>Show &amp;Motions</source>
        <translation>&amp;Bewegungen zeigen</translation>
    </message>
    <message>
        <source>Shows each row&apos;s proper motions, parallax and radial velocity as read</source>
        <translation>Zeigt die Eigenbewegungen, die Parallaxe und die Radialgeschwindigkeit jeder Zeile, wie sie gelesen wurden</translation>
    </message>
    <message>
        <source>Reading the saved workspace…</source>
        <translation>Der gespeicherte Arbeitsbereich wird gelesen…</translation>
    </message>
</context>
<context>
    <name>orvanta::ManualEntryGroup</name>
    <message>
        <source>Manual Entry</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>&amp;RA:</source>
        <translation>&amp;RA:</translation>
    </message>
    <message>
        <source>&amp;Dec:</source>
        <translation>De&amp;k.:</translation>
    </message>
    <message>
        <source>E&amp;nter</source>
        <translation>&amp;Eintragen</translation>
    </message>
    <message>
        <source>Use data entry &amp;mask</source>
        <translation>Eingabe&amp;maske</translation>
    </message>
    <message>
        <source>does not read in the input format</source>
        <translation>passt nicht zum Eingabeformat</translation>
    </message>
    <message>
        <source>RA: %1</source>
        <translation>RA: %1</translation>
    </message>
    <message>
        <source>Dec: %1</source>
        <translation>Dek.: %1</translation>
    </message>
    <message>
        <source>Not entered. %1</source>
        <translation>Nicht eingetragen. %1</translation>
    </message>
</context>
<context>
    <name>orvanta::ResultListModel</name>
    <message>
        <source>RA</source>
        <translation>RA</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dek.</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingabe-%1</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>Ausgabe-%1</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Star motion applied: pmRA %1 and pmDec %2 mas a year, parallax %3 mas, RV %4 km/s</source>
        <translation>Sternbewegung angewandt: pmRA %1 und pmDek %2 mas pro Jahr, Parallaxe %3 mas, RV %4 km/s</translation>
    </message>
    <message>
        <source>pmRA (mas/yr)</source>
        <translation>pmRA (mas/Jahr)</translation>
    </message>
    <message>
        <source>pmDec (mas/yr)</source>
        <translation>pmDek (mas/Jahr)</translation>
    </message>
    <message>
        <source>Parallax (mas)</source>
        <translation>Parallaxe (mas)</translation>
    </message>
    <message>
        <source>RV (km/s)</source>
        <translation>RV (km/s)</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsLockNotice</name>
    <message>
        <source>The settings in %1 cannot be marked as in use: the lock file %2 cannot be made (%3). This window works as usual and saves its workspace when it closes, if the folder can be written by then.</source>
        <translation>Die Einstellungen in %1 können nicht als belegt markiert werden: Die Sperrdatei %2 lässt sich nicht anlegen (%3). Dieses Fenster arbeitet normal und speichert seinen Arbeitsbereich beim Schließen, sofern der Ordner bis dahin beschreibbar ist.</translation>
    </message>
    <message>
        <source>The settings in %1 are marked as in use by the lock file %2, but %3. If no other Orvanta window uses these settings, this window can take the lock over and save its workspace when it closes; otherwise it does not save it, so that the other window&apos;s list is kept.

Take the lock over?</source>
        <translation>Die Einstellungen in %1 sind durch die Sperrdatei %2 als belegt markiert, aber %3. Wenn kein anderes Orvanta-Fenster diese Einstellungen verwendet, kann dieses Fenster die Sperre übernehmen und seinen Arbeitsbereich beim Schließen speichern; andernfalls speichert es ihn nicht, damit die Liste des anderen Fensters erhalten bleibt.

Sperre übernehmen?</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Do Not Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Not saving: these settings are marked as in use</source>
        <translation>Speichert nicht: Diese Einstellungen sind als belegt markiert</translation>
    </message>
    <message>
        <source>Took over the lock file %1</source>
        <translation>Sperrdatei %1 übernommen</translation>
    </message>
    <message>
        <source>The lock file %1 could not be taken over (%2). This window does not save its workspace when it closes.</source>
        <translation>Die Sperrdatei %1 konnte nicht übernommen werden (%2). Dieses Fenster speichert seinen Arbeitsbereich beim Schließen nicht.</translation>
    </message>
    <message>
        <source>Another Orvanta window is using the settings in %1%2. This window works as usual but does not save its workspace when it closes, so the other window&apos;s list is kept. (The settings are marked as in use by the lock file %3.)</source>
        <translation>Ein anderes Orvanta-Fenster verwendet die Einstellungen in %1%2. Dieses Fenster arbeitet normal, speichert seinen Arbeitsbereich beim Schließen aber nicht, damit die Liste des anderen Fensters erhalten bleibt. (Die Einstellungen sind durch die Sperrdatei %3 als belegt markiert.)</translation>
    </message>
    <message>
        <source>Not saving: another window uses these settings</source>
        <translation>Speichert nicht: Ein anderes Fenster verwendet diese Einstellungen</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutText</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Orvanta %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Converts equatorial coordinates (right ascension and declination) from the mean equator and equinox of one epoch to those of another.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Precession:&lt;/b&gt; the IAU 1976 model (Lieske et al. 1977); from FK5 to FK5 with the program&apos;s own constants, between frames with ERFA&apos;s. Neither it nor the IAU 2006 ecliptic is meant for epochs more than 2,000 years from J2000.0.&lt;br&gt;&lt;b&gt;Frames:&lt;/b&gt; FK5, FK4, ICRS, Galactic, Ecliptic and Apparent, converted through ICRS with ERFA. Apparent is the geocentric apparent place of its date (JNow unless chosen): true equator and equinox, IAU 2006/2000A, with aberration and light deflection. Galactic is the IAU 1958 system (l, b) tied to ICRS as ERFA&apos;s eraIcrs2g defines it (Hipparcos, ESA 1997); astropy ties it to FK4/FK5 instead, which differs by about 20 mas. Ecliptic is the mean ecliptic and equinox of the epoch, IAU 2006 (λ, β). Galactic and ecliptic longitudes are read and written in the RA degree layouts (DDD ...).&lt;br&gt;&lt;b&gt;Star motion:&lt;/b&gt; applied to rows imported with motion columns (chosen in the import preview): such a star is moved with its proper motion, parallax and radial velocity from the input epoch to the output epoch, and its row&apos;s tooltip says so; other positions are converted as they stand. orvanta-convert moves stars that have motion columns (--pm-ra-column, --pm-dec-column, --parallax-column, --rv-column) between --observed and --at.&lt;br&gt;&lt;b&gt;Epochs:&lt;/b&gt; B1900.0, B1950.0, J2000.0, J2050.0, today&apos;s date (JNow) or any date. The presets stand for January 1, 0 h of their year from FK5 to FK5, and for the exact Besselian and Julian epochs with Options &amp;gt; Exact Epochs or when another frame is in play; Exact Epochs also takes any B or J epoch or Julian date (J2016.0, JD2460000.5) and makes JNow the current instant.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Orvanta %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Rechnet äquatoriale Koordinaten (Rektaszension und Deklination) vom mittleren Äquator und Äquinoktium einer Epoche auf die einer anderen um.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Präzession:&lt;/b&gt; das IAU-Modell von 1976 (Lieske et al. 1977); von FK5 nach FK5 mit den eigenen Konstanten des Programms, zwischen Bezugssystemen mit denen von ERFA. Weder dieses Modell noch die Ekliptik nach IAU 2006 ist für Epochen gedacht, die mehr als 2000 Jahre von J2000.0 entfernt liegen.&lt;br&gt;&lt;b&gt;Bezugssysteme:&lt;/b&gt; FK5, FK4, ICRS, Galactic, Ecliptic und Apparent, mit ERFA über ICRS umgerechnet. Apparent ist der geozentrische scheinbare Ort zu seinem Datum (JNow, sofern nichts anderes gewählt ist): wahrer Äquator und wahres Äquinoktium, IAU 2006/2000A, mit Aberration und Lichtablenkung. Galactic ist das galaktische System IAU 1958 (l, b), an ICRS gebunden, wie es eraIcrs2g von ERFA festlegt (Hipparcos, ESA 1997); astropy bindet es stattdessen an FK4/FK5, was um etwa 20 mas abweicht. Ecliptic ist die mittlere Ekliptik mit dem mittleren Äquinoktium der Epoche, IAU 2006 (λ, β). Galaktische und ekliptikale Längen werden in den RA-Schreibweisen in Grad (DDD …) gelesen und geschrieben.&lt;br&gt;&lt;b&gt;Sternbewegung:&lt;/b&gt; wird auf Zeilen angewandt, die mit Bewegungsspalten importiert wurden (in der Importvorschau gewählt): ein solcher Stern wird mit seiner Eigenbewegung, Parallaxe und Radialgeschwindigkeit von der Eingabeepoche zur Ausgabeepoche bewegt, und der Tooltip seiner Zeile sagt es; alle anderen Positionen werden umgerechnet, wie sie sind. orvanta-convert bewegt Sterne mit Bewegungsspalten (--pm-ra-column, --pm-dec-column, --parallax-column, --rv-column) von --observed nach --at.&lt;br&gt;&lt;b&gt;Epochen:&lt;/b&gt; B1900.0, B1950.0, J2000.0, J2050.0, das heutige Datum (JNow) oder ein beliebiges Datum. Die Vorgaben stehen von FK5 nach FK5 für den 1. Januar, 0 h ihres Jahres, und für die exakten besselschen und julianischen Epochen mit Optionen &amp;gt; Exakte Epochen oder wenn ein anderes Bezugssystem beteiligt ist; Exakte Epochen nimmt außerdem jede B- oder J-Epoche und jedes Julianische Datum an (J2016.0, JD2460000.5) und macht JNow zum aktuellen Zeitpunkt.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>orvanta::ListFileChecks</name>
    <message>
        <source>Choose a list format first.</source>
        <translation>Wählen Sie zuerst ein Listenformat.</translation>
    </message>
    <message>
        <source>The label of row %1 holds a line break, which would split its line in the list file. Delete that row to export the list.</source>
        <translation>Die Bezeichnung in Zeile %1 enthält einen Zeilenumbruch, der ihre Zeile in der Listendatei teilen würde. Löschen Sie diese Zeile, um die Liste zu exportieren.</translation>
    </message>
    <message>
        <source>The label of row %1 holds a TAB, which would read back as two fields of a tab-separated file. Choose the comma-separated format, which keeps it in one.</source>
        <translation>Die Bezeichnung in Zeile %1 enthält einen Tabulator und würde aus einer tabulatorgetrennten Datei als zwei Felder zurückgelesen. Wählen Sie „Comma-separated“, das sie in einem Feld hält.</translation>
    </message>
    <message>
        <source>Some rows have no label, and a space-separated list cannot hold an empty field.
Choose Tab-separated or Comma-separated.</source>
        <translation>Einige Zeilen haben keine Bezeichnung, und eine leerzeichengetrennte Liste kann kein leeres Feld enthalten.
Wählen Sie „Tab-separated“ oder „Comma-separated“.</translation>
    </message>
    <message>
        <source>The file format is incompatible with the data format (i.e. the data contain spaces)!
Choose Tab-separated or Comma-separated, or formats without blanks.</source>
        <translation>Das Listenformat passt nicht zum Datenformat (die Daten enthalten Leerzeichen).
Wählen Sie „Tab-separated“ oder „Comma-separated“ oder Formate ohne Leerzeichen.</translation>
    </message>
</context>
<context>
    <name>orvanta::ConversionNotes</name>
    <message>
        <source>%1 longitudes need an RA degree layout (DDD …): the input frame is FK5 again</source>
        <translation>Längen in %1 brauchen eine RA-Schreibweise in Grad (DDD …): Das Eingabesystem ist wieder FK5</translation>
    </message>
    <message>
        <source>%1 longitudes need an RA degree layout (DDD …): the output frame is FK5 again</source>
        <translation>Längen in %1 brauchen eine RA-Schreibweise in Grad (DDD …): Das Ausgabesystem ist wieder FK5</translation>
    </message>
    <message>
        <source>The input epoch %1 is more than 2,000 years from J2000.0: the %2 precession is not meant for it</source>
        <translation>Die Eingabeepoche %1 liegt mehr als 2000 Jahre von J2000.0 entfernt: Die Präzession nach %2 ist dafür nicht gedacht</translation>
    </message>
    <message>
        <source>The output epoch %1 is more than 2,000 years from J2000.0: the %2 precession is not meant for it</source>
        <translation>Die Ausgabeepoche %1 liegt mehr als 2000 Jahre von J2000.0 entfernt: Die Präzession nach %2 ist dafür nicht gedacht</translation>
    </message>
    <message>
        <source>%1 longitudes (%2) are angles in degrees: choose one of the RA degree layouts %3, not the hour layout %4.</source>
        <translation>Längen in %1 (%2) sind Winkel in Grad: Wählen Sie eine der RA-Schreibweisen in Grad %3, nicht die Stunden-Schreibweise %4.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
</TS>
