<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save the lines that could not be read</source>
        <translation>Enregistrer les lignes illisibles</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Exporter la liste…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>the system gives no reason</source>
        <translation>le système n’indique aucune raison</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message>
        <source>it is too large to be a lock file</source>
        <translation>il est trop gros pour être un fichier de verrou</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>c’est un tube (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a device or a socket, not a file</source>
        <translation>c’est un périphérique ou un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is empty or damaged</source>
        <translation>il est vide ou endommagé</translation>
    </message>
    <message>
        <source>it was made by process %1 on the computer “%2”, where this one cannot see whether that process still runs</source>
        <translation>il a été créé par le processus %1 sur l’ordinateur «&#xa0;%2&#xa0;», et cet ordinateur-ci ne peut pas vérifier si ce processus tourne encore</translation>
    </message>
    <message>
        <source>another window holds it now</source>
        <translation>une autre fenêtre le détient désormais</translation>
    </message>
    <message>
        <source> (process %1 on %2)</source>
        <translation> (processus %1 sur %2)</translation>
    </message>
    <message>
        <source> field(s)</source>
        <translation> champ(s)</translation>
    </message>
    <message>
        <source>How many fields the value is written over, from its column on</source>
        <translation>Nombre de champs occupés par la valeur, à partir de sa colonne</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Reading %1 stopped: %2</source>
        <translation>Lecture de %1 interrompue&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is not enough memory to import %1; the list is as it was.</source>
        <translation>Mémoire insuffisante pour importer %1&#xa0;; la liste est inchangée.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Exporting to %1…</source>
        <translation>Exportation vers %1…</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>orvanta::EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>&amp;Supprimer les lignes</translation>
    </message>
</context>
<context>
    <name>orvanta::EpochSelector</name>
    <message>
        <source>Not an epoch: type a B or J epoch (B1975.5, J2016.0), a Julian date (JD2460000.5) or a date YYYY-MM-DD</source>
        <translation>Ce n’est pas une époque&#xa0;: saisissez une époque B ou J (B1975.5, J2016.0), une date julienne (JD2460000.5) ou une date AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Epoch:</source>
        <translation>Époque&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Observed:</source>
        <translation>Observé&#xa0;:</translation>
    </message>
    <message>
        <source>Epoch of observation of the FK4 positions: a B or J epoch, a Julian date JD... or a date YYYY-MM-DD</source>
        <translation>Époque d’observation des positions FK4&#xa0;: une époque B ou J, une date julienne JD… ou une date AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Repère&#xa0;:</translation>
    </message>
</context>
<context>
    <name>orvanta::FileTypes</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text files (%1);;All files (*)</source>
        <translation>Fichiers texte (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tab-separated files (*.tsv *.tab);;</source>
        <translation>Fichiers séparés par des tabulations (*.tsv *.tab);;</translation>
    </message>
    <message>
        <source>Comma-separated files (*.csv);;</source>
        <translation>Fichiers séparés par des virgules (*.csv);;</translation>
    </message>
</context>
<context>
    <name>orvanta::FormatSelector</name>
    <message>
        <source>Input Format</source>
        <translation>Format d’entrée</translation>
    </message>
    <message>
        <source>RA:</source>
        <translation>AD&#xa0;:</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Déc&#xa0;:</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Décimales&#xa0;:</translation>
    </message>
    <message>
        <source>Localised decimal point</source>
        <translation>Séparateur décimal local</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <source>Localised decimal point (%1)</source>
        <translation>Séparateur décimal local (%1)</translation>
    </message>
    <message>
        <source>Not applicable for this locality (your decimal point is a period).</source>
        <translation>Sans objet pour ces paramètres régionaux (votre séparateur décimal est le point).</translation>
    </message>
</context>
<context>
    <name>orvanta::ImportPreviewDialog</name>
    <message>
        <source>hours or degrees?</source>
        <translation>heures ou degrés&#xa0;?</translation>
    </message>
    <message>
        <source>Decimal comma</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>First line is a heading</source>
        <translation>La première ligne est un en-tête</translation>
    </message>
    <message>
        <source>List layout:</source>
        <translation>Disposition de la liste&#xa0;:</translation>
    </message>
    <message>
        <source>RA layout:</source>
        <translation>Notation AD&#xa0;:</translation>
    </message>
    <message>
        <source>Dec layout:</source>
        <translation>Notation Déc&#xa0;:</translation>
    </message>
    <message>
        <source>Label column:</source>
        <translation>Colonne étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>RA column:</source>
        <translation>Colonne AD&#xa0;:</translation>
    </message>
    <message>
        <source>Dec column:</source>
        <translation>Colonne Déc&#xa0;:</translation>
    </message>
    <message>
        <source>Found: %1.</source>
        <translation>Détecté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>RA, Dec and the label must be different columns</source>
        <translation>AD, Déc et l’étiquette doivent être dans des colonnes différentes</translation>
    </message>
    <message>
        <source>The RA values could be hours or degrees: choose the RA layout.</source>
        <translation>Les valeurs d’AD peuvent être des heures ou des degrés&#xa0;: choisissez la notation AD.</translation>
    </message>
    <message>
        <source>Which fields hold RA and Dec cannot be told (%1): choose the columns.</source>
        <translation>Impossible de savoir quels champs contiennent l’AD et la Déc (%1)&#xa0;: choisissez les colonnes.</translation>
    </message>
    <message>
        <source>How the values are written cannot be told (%1): choose the layouts.</source>
        <translation>Impossible de savoir comment les valeurs sont écrites (%1)&#xa0;: choisissez les notations.</translation>
    </message>
    <message>
        <source>RA reads as</source>
        <translation>AD lue comme</translation>
    </message>
    <message>
        <source>Dec reads as</source>
        <translation>Déc lue comme</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Proper motion in RA (μα cos δ), in milliarcseconds a year</source>
        <translation>Mouvement propre en AD (μα cos δ), en millisecondes d’arc par an</translation>
    </message>
    <message>
        <source>Proper motion in Dec, in milliarcseconds a year</source>
        <translation>Mouvement propre en Déc, en millisecondes d’arc par an</translation>
    </message>
    <message>
        <source>Parallax, in milliarcseconds</source>
        <translation>Parallaxe, en millisecondes d’arc</translation>
    </message>
    <message>
        <source>Radial velocity, in km/s</source>
        <translation>Vitesse radiale, en km/s</translation>
    </message>
    <message>
        <source>pmRA column:</source>
        <translation>Colonne pmAD&#xa0;:</translation>
    </message>
    <message>
        <source>pmDec column:</source>
        <translation>Colonne pmDéc&#xa0;:</translation>
    </message>
    <message>
        <source>Parallax column:</source>
        <translation>Colonne parallaxe&#xa0;:</translation>
    </message>
    <message>
        <source>RV column:</source>
        <translation>Colonne VR&#xa0;:</translation>
    </message>
    <message>
        <source>A motion column cannot be a column of RA or Dec</source>
        <translation>Une colonne de mouvement ne peut pas être une colonne d’AD ou de Déc</translation>
    </message>
    <message>
        <source>pmRA</source>
        <translation>pmAD</translation>
    </message>
    <message>
        <source>pmDec</source>
        <translation>pmDéc</translation>
    </message>
    <message>
        <source>Parallax</source>
        <translation>Parallaxe</translation>
    </message>
    <message>
        <source>RV</source>
        <translation>VR</translation>
    </message>
</context>
<context>
    <name>orvanta::ListEdits</name>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Importation de %1</translation>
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
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Input Epoch</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output Epoch</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Input Format</source>
        <translation>Format d’entrée</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>File Import</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>List Export</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About Orvanta</source>
        <translation>À &amp;propos d’Orvanta</translation>
    </message>
    <message>
        <source>About Orvanta</source>
        <translation>À propos d’Orvanta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Exact Epochs</source>
        <translation>Époques &amp;exactes</translation>
    </message>
    <message>
        <source>B and J presets are the Besselian and Julian epochs (J2000.0 = JD 2451545.0), not January 1, 0 h; the epoch box also takes B1975.5, J2016.0 or JD2460000.5, and JNow is the current instant</source>
        <translation>Les préréglages B et J sont les époques besseliennes et juliennes (J2000.0 = JD 2451545.0), et non le 1er janvier à 0 h&#xa0;; le champ d’époque accepte aussi B1975.5, J2016.0 ou JD2460000.5, et JNow est l’instant présent</translation>
    </message>
    <message>
        <source>Added %1 %2</source>
        <translation>Ajouté&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Converting the list…</source>
        <translation>Conversion de la liste…</translation>
    </message>
    <message>
        <source>With another frame than FK5 in play, the B and J presets stand for the Besselian and Julian epochs (J2000.0 = JD 2451545.0)</source>
        <translation>Lorsqu’un autre repère que FK5 intervient, les préréglages B et J désignent les époques besseliennes et juliennes (J2000.0 = JD 2451545.0)</translation>
    </message>
    <message>
        <source>Cleared %1 - %2 undoes it</source>
        <translation>Liste vidée (%1) – %2 pour annuler</translation>
    </message>
    <message>
        <source>Deleted %1 - %2 undoes it</source>
        <translation>Supprimé&#xa0;: %1 – %2 pour annuler</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>Copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Details…</source>
        <translation>Détails…</translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <source>Import of %1 cancelled; the list is as it was</source>
        <translation>Importation de %1 annulée&#xa0;; la liste est inchangée</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>Importé&#xa0;: %1 depuis %2</translation>
    </message>
    <message>
        <source>%1; %2 could not be read</source>
        <translation>%1&#xa0;; lecture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Exporté&#xa0;: %1 vers %2</translation>
    </message>
    <message>
        <source>Restoring the saved list: %1 of %2 rows</source>
        <translation>Restauration de la liste enregistrée&#xa0;: %1 lignes sur %2</translation>
    </message>
    <message>
        <source>There is not enough memory to restore the saved list. It stays in the settings file as it is; rows added in this window are not saved.</source>
        <translation>Mémoire insuffisante pour restaurer la liste enregistrée. Elle reste telle quelle dans le fichier de paramètres&#xa0;; les lignes ajoutées dans cette fenêtre ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>The workspace could not be saved to %1: %2.</source>
        <translation>Impossible d’enregistrer l’espace de travail dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>button</comment>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Show &amp;Motions</source>
        <translation>Afficher les &amp;mouvements</translation>
    </message>
    <message>
        <source>Shows each row&apos;s proper motions, parallax and radial velocity as read</source>
        <translation>Affiche pour chaque ligne les mouvements propres, la parallaxe et la vitesse radiale tels qu’ils ont été lus</translation>
    </message>
    <message>
        <source>Reading the saved workspace…</source>
        <translation>Lecture de l’espace de travail enregistré…</translation>
    </message>
</context>
<context>
    <name>orvanta::ManualEntryGroup</name>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>&amp;RA:</source>
        <translation>&amp;AD&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Dec:</source>
        <translation>Dé&amp;c&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;nter</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Use data entry &amp;mask</source>
        <translation>&amp;Masque de saisie</translation>
    </message>
    <message>
        <source>does not read in the input format</source>
        <translation>ne correspond pas au format d’entrée</translation>
    </message>
    <message>
        <source>RA: %1</source>
        <translation>AD&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dec: %1</source>
        <translation>Déc&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not entered. %1</source>
        <translation>Non ajouté. %1</translation>
    </message>
</context>
<context>
    <name>orvanta::ResultListModel</name>
    <message>
        <source>RA</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>%1 d’entrée</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>%1 de sortie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Star motion applied: pmRA %1 and pmDec %2 mas a year, parallax %3 mas, RV %4 km/s</source>
        <translation>Mouvement de l’étoile appliqué&#xa0;: pmAD %1 et pmDéc %2 mas par an, parallaxe %3 mas, VR %4 km/s</translation>
    </message>
    <message>
        <source>pmRA (mas/yr)</source>
        <translation>pmAD (mas/an)</translation>
    </message>
    <message>
        <source>pmDec (mas/yr)</source>
        <translation>pmDéc (mas/an)</translation>
    </message>
    <message>
        <source>Parallax (mas)</source>
        <translation>Parallaxe (mas)</translation>
    </message>
    <message>
        <source>RV (km/s)</source>
        <translation>VR (km/s)</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsLockNotice</name>
    <message>
        <source>The settings in %1 cannot be marked as in use: the lock file %2 cannot be made (%3). This window works as usual and saves its workspace when it closes, if the folder can be written by then.</source>
        <translation>Les paramètres de %1 ne peuvent pas être marqués comme utilisés&#xa0;: impossible de créer le fichier de verrou %2 (%3). Cette fenêtre fonctionne normalement et enregistre son espace de travail à la fermeture, si le dossier est alors accessible en écriture.</translation>
    </message>
    <message>
        <source>The settings in %1 are marked as in use by the lock file %2, but %3. If no other Orvanta window uses these settings, this window can take the lock over and save its workspace when it closes; otherwise it does not save it, so that the other window&apos;s list is kept.

Take the lock over?</source>
        <translation>Les paramètres de %1 sont marqués comme utilisés par le fichier de verrou %2, mais %3. Si aucune autre fenêtre d’Orvanta n’utilise ces paramètres, cette fenêtre peut reprendre le verrou et enregistrer son espace de travail à la fermeture&#xa0;; sinon, elle ne l’enregistre pas, afin de conserver la liste de l’autre fenêtre.

Reprendre le verrou&#xa0;?</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Do Not Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Not saving: these settings are marked as in use</source>
        <translation>Pas d’enregistrement&#xa0;: ces paramètres sont marqués comme utilisés</translation>
    </message>
    <message>
        <source>Took over the lock file %1</source>
        <translation>Fichier de verrou %1 repris</translation>
    </message>
    <message>
        <source>The lock file %1 could not be taken over (%2). This window does not save its workspace when it closes.</source>
        <translation>Impossible de reprendre le fichier de verrou %1 (%2). Cette fenêtre n’enregistre pas son espace de travail à la fermeture.</translation>
    </message>
    <message>
        <source>Another Orvanta window is using the settings in %1%2. This window works as usual but does not save its workspace when it closes, so the other window&apos;s list is kept. (The settings are marked as in use by the lock file %3.)</source>
        <translation>Une autre fenêtre d’Orvanta utilise les paramètres de %1%2. Cette fenêtre fonctionne normalement mais n’enregistre pas son espace de travail à la fermeture, afin de conserver la liste de l’autre fenêtre. (Les paramètres sont marqués comme utilisés par le fichier de verrou %3.)</translation>
    </message>
    <message>
        <source>Not saving: another window uses these settings</source>
        <translation>Pas d’enregistrement&#xa0;: une autre fenêtre utilise ces paramètres</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutText</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Orvanta %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Converts equatorial coordinates (right ascension and declination) from the mean equator and equinox of one epoch to those of another.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Precession:&lt;/b&gt; the IAU 1976 model (Lieske et al. 1977); from FK5 to FK5 with the program&apos;s own constants, between frames with ERFA&apos;s. Neither it nor the IAU 2006 ecliptic is meant for epochs more than 2,000 years from J2000.0.&lt;br&gt;&lt;b&gt;Frames:&lt;/b&gt; FK5, FK4, ICRS, Galactic, Ecliptic and Apparent, converted through ICRS with ERFA. Apparent is the geocentric apparent place of its date (JNow unless chosen): true equator and equinox, IAU 2006/2000A, with aberration and light deflection. Galactic is the IAU 1958 system (l, b) tied to ICRS as ERFA&apos;s eraIcrs2g defines it (Hipparcos, ESA 1997); astropy ties it to FK4/FK5 instead, which differs by about 20 mas. Ecliptic is the mean ecliptic and equinox of the epoch, IAU 2006 (λ, β). Galactic and ecliptic longitudes are read and written in the RA degree layouts (DDD ...).&lt;br&gt;&lt;b&gt;Star motion:&lt;/b&gt; applied to rows imported with motion columns (chosen in the import preview): such a star is moved with its proper motion, parallax and radial velocity from the input epoch to the output epoch, and its row&apos;s tooltip says so; other positions are converted as they stand. orvanta-convert moves stars that have motion columns (--pm-ra-column, --pm-dec-column, --parallax-column, --rv-column) between --observed and --at.&lt;br&gt;&lt;b&gt;Epochs:&lt;/b&gt; B1900.0, B1950.0, J2000.0, J2050.0, today&apos;s date (JNow) or any date. The presets stand for January 1, 0 h of their year from FK5 to FK5, and for the exact Besselian and Julian epochs with Options &amp;gt; Exact Epochs or when another frame is in play; Exact Epochs also takes any B or J epoch or Julian date (J2016.0, JD2460000.5) and makes JNow the current instant.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Orvanta %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Convertit des coordonnées équatoriales (ascension droite et déclinaison) rapportées à l’équateur et à l’équinoxe moyens d’une époque en celles d’une autre époque.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Précession&#xa0;:&lt;/b&gt; le modèle UAI 1976 (Lieske et al. 1977)&#xa0;; de FK5 à FK5 avec les constantes propres au programme, entre repères avec celles d’ERFA. Ni ce modèle ni l’écliptique UAI 2006 ne sont prévus pour des époques éloignées de plus de 2&#xa0;000 ans de J2000.0.&lt;br&gt;&lt;b&gt;Repères&#xa0;:&lt;/b&gt; FK5, FK4, ICRS, Galactic, Ecliptic et Apparent, convertis en passant par l’ICRS avec ERFA. Apparent est la position apparente géocentrique à sa date (JNow sauf autre choix)&#xa0;: équateur et équinoxe vrais, UAI 2006/2000A, avec aberration et déviation de la lumière. Galactic est le système galactique UAI 1958 (l, b) rattaché à l’ICRS tel que le définit eraIcrs2g d’ERFA (Hipparcos, ESA 1997)&#xa0;; astropy le rattache plutôt à FK4/FK5, ce qui donne un écart d’environ 20 mas. Ecliptic désigne l’écliptique et l’équinoxe moyens de l’époque, UAI 2006 (λ, β). Les longitudes galactiques et écliptiques sont lues et écrites dans les notations AD en degrés (DDD …).&lt;br&gt;&lt;b&gt;Mouvement des étoiles&#xa0;:&lt;/b&gt; appliqué aux lignes importées avec des colonnes de mouvement (choisies dans l’aperçu d’importation)&#xa0;: une telle étoile est déplacée de l’époque d’entrée à l’époque de sortie selon son mouvement propre, sa parallaxe et sa vitesse radiale, et l’infobulle de sa ligne l’indique&#xa0;; les autres positions sont converties telles quelles. orvanta-convert déplace les étoiles qui ont des colonnes de mouvement (--pm-ra-column, --pm-dec-column, --parallax-column, --rv-column) de --observed à --at.&lt;br&gt;&lt;b&gt;Époques&#xa0;:&lt;/b&gt; B1900.0, B1950.0, J2000.0, J2050.0, la date du jour (JNow) ou une date quelconque. Les préréglages désignent le 1er janvier à 0 h de leur année de FK5 à FK5, et les époques besseliennes et juliennes exactes avec Options &amp;gt; Époques exactes ou lorsqu’un autre repère intervient&#xa0;; Époques exactes accepte aussi toute époque B ou J ou date julienne (J2016.0, JD2460000.5) et fait de JNow l’instant présent.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>orvanta::ListFileChecks</name>
    <message>
        <source>Choose a list format first.</source>
        <translation>Choisissez d’abord un format de liste.</translation>
    </message>
    <message>
        <source>The label of row %1 holds a line break, which would split its line in the list file. Delete that row to export the list.</source>
        <translation>L’étiquette de la ligne %1 contient un saut de ligne, qui couperait sa ligne en deux dans le fichier de liste. Supprimez cette ligne pour exporter la liste.</translation>
    </message>
    <message>
        <source>The label of row %1 holds a TAB, which would read back as two fields of a tab-separated file. Choose the comma-separated format, which keeps it in one.</source>
        <translation>L’étiquette de la ligne %1 contient une tabulation, qui serait relue comme deux champs d’un fichier séparé par des tabulations. Choisissez «&#xa0;Comma-separated&#xa0;», qui la garde en un seul champ.</translation>
    </message>
    <message>
        <source>Some rows have no label, and a space-separated list cannot hold an empty field.
Choose Tab-separated or Comma-separated.</source>
        <translation>Certaines lignes n’ont pas d’étiquette, et une liste séparée par des espaces ne peut pas contenir de champ vide.
Choisissez «&#xa0;Tab-separated&#xa0;» ou «&#xa0;Comma-separated&#xa0;».</translation>
    </message>
    <message>
        <source>The file format is incompatible with the data format (i.e. the data contain spaces)!
Choose Tab-separated or Comma-separated, or formats without blanks.</source>
        <translation>Le format de fichier est incompatible avec le format des données (elles contiennent des espaces).
Choisissez «&#xa0;Tab-separated&#xa0;» ou «&#xa0;Comma-separated&#xa0;», ou des formats sans espaces.</translation>
    </message>
</context>
<context>
    <name>orvanta::ConversionNotes</name>
    <message>
        <source>%1 longitudes need an RA degree layout (DDD …): the input frame is FK5 again</source>
        <translation>Les longitudes en %1 exigent une notation AD en degrés (DDD …)&#xa0;: le repère d’entrée redevient FK5</translation>
    </message>
    <message>
        <source>%1 longitudes need an RA degree layout (DDD …): the output frame is FK5 again</source>
        <translation>Les longitudes en %1 exigent une notation AD en degrés (DDD …)&#xa0;: le repère de sortie redevient FK5</translation>
    </message>
    <message>
        <source>The input epoch %1 is more than 2,000 years from J2000.0: the %2 precession is not meant for it</source>
        <translation>L’époque d’entrée %1 est à plus de 2&#xa0;000 ans de J2000.0&#xa0;: la précession %2 n’est pas prévue pour elle</translation>
    </message>
    <message>
        <source>The output epoch %1 is more than 2,000 years from J2000.0: the %2 precession is not meant for it</source>
        <translation>L’époque de sortie %1 est à plus de 2&#xa0;000 ans de J2000.0&#xa0;: la précession %2 n’est pas prévue pour elle</translation>
    </message>
    <message>
        <source>%1 longitudes (%2) are angles in degrees: choose one of the RA degree layouts %3, not the hour layout %4.</source>
        <translation>Les longitudes en %1 (%2) sont des angles en degrés&#xa0;: choisissez l’une des notations AD en degrés %3, et non la notation en heures %4.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
</TS>
