<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>この一覧を表示する</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>1つのコマンドの使い方とオプションを表示する</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>バージョンを表示する</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE は +09:00 や -05:30 のようなオフセット、または Asia/Tokyo のようなタイムゾーン名です</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift、set、sync、zone は要約を1行表示し (-q: なし、-v: 各写真の新旧の日付も)、すべて完了すれば 0、何かが失敗すれば 1、引数が正しくなければ 2 で終了します。--dry-run -v では書き込む予定の各範囲 (ファイル、位置、ソース、新旧のテキスト) も一覧にします。--mtime は保存した写真の更新日時を設定します: now (既定)、keep (元の日時)、original (新しい DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>保存はすべて、写真を書き込む前に $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) に記録されます。中断された保存が解決されるまで、shift、set、sync、zone、undo は何も書き込まず 3 で終了します。別の場所でまだ実行中の保存は中断された保存ではありません。</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>写真が持つすべての日付を1行に1つずつ: ソース、名前、テキスト</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>前の時刻へずらす</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>指定した日付だけを変更する (カンマ区切り): original (DateTimeOriginal)、digitized (DateTimeDigitized)、edited (DateTime)。省略すると3つすべて</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>保存した写真の更新日時: now (既定)、keep (元の日時)、original (新しい DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>変更内容を確認して報告し、何も書き込まない。-v を付けると書き込む予定の各範囲 (ファイル、位置、ソース、新旧のテキスト) も表示する</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>要約行を表示しない</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>各写真の新旧の日付も表示する</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>DateTimeOriginal を指定の時刻にする写真</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>PHOTO と同じカメラ (Make、Model、シリアル番号) の写真だけ</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>各カメラの、写真の GPS 時刻に対する時計の誤差の中央値</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>オフセットタグのない写真の時計のタイムゾーン</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>カメラの時計が合わせてあったタイムゾーン (既定では各写真の OffsetTimeOriginal)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>写真を撮影したタイムゾーン</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>中断された保存を完了する: 各写真に新しい日付をすべて書き込む</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>中断された保存の各写真を元の状態に戻す</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>このヘルプを表示する</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>写真の DateTimeOriginal、DateTimeDigitized、DateTime を一覧にする (--all: 写真が持つすべての日付を1行に1つずつ: ソース、名前、テキスト)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>写真のメタデータを情報ウインドウと同じように一覧にする</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>写真の日付を指定の間隔だけずらし、その場で保存する</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>写真の日付を1つの日時に設定し、その場で保存する</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>PHOTO の DateTimeOriginal を指定の時刻にする間隔だけ写真をずらす (--camera: PHOTO と同じカメラの写真だけ)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>各カメラの写真を、GPS 時刻に対する時計の誤差の中央値だけずらす (時計は各写真のオフセットタグ、なければ ZONE で読む)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>日付を時計が合わせてあったタイムゾーン (既定では各写真の OffsetTimeOriginal) から写真のタイムゾーンへ移し、オフセットタグを書き換える</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>ジャーナルにある保存を新しい順に一覧にする: ID、日時、コマンド、写真数</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>中断された保存を説明し、完了するか、その各写真を元の状態に戻す。別のプロセスでまだ実行中の保存は名前を示してそのままにし、終了ステータスは 4 になる</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>FILE に1行に1つずつ書かれたパスも対象にする。- は標準入力から読む</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>リストのパスは行ではなく NUL バイトで区切られている</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>フォルダをたどるときに除かれる、名前がドットで始まるファイルとフォルダも対象にする</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>指定したフォルダ内の写真だけを対象にし、その下のフォルダは含めない</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>フォルダ内では、これらの拡張子のファイルだけを対象にする (カンマ区切り: jpg,cr2)。指定したファイルは常に対象になる</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>JSON で表示する: 写真または保存ごとに1つのオブジェクト、各日付にはソース、テキスト、わかる場合はタイムゾーンを付け、数値はそのまま</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>列名の行に続けてカンマ区切りの値を表示する</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>各写真に、カメラ・スマートフォン・メッセンジャーが付けるファイル名 (IMG_20230714_150200.jpg) が示す日付と時刻を設定します。日だけを示す名前では各日付の時刻を保ち、なければ 00:00:00 にします</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>代わりにこのパターンで名前を読みます: %Y (4 桁)、%m、%d、%H、%M、%S (各 2 桁)、%f (秒の端数)、* (任意)、%% (% の文字)。名前全体か拡張子を除いた名前に一致します</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>各写真にそのファイルの更新日時を設定します</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>各写真のほかの日付に、その写真自身のこの日付を設定します (--targets では指定した日付)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>写真の順序: name (既定: 名前の数え方どおり、IMG_2 は IMG_10 の前) または given (パスの順)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>各写真の日付をファイル名が示す日付に設定します。名前が日付を示さない写真は名前を表示して変更しません</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>各写真の日付をそのファイルの更新日時に設定します</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>各写真の 1 つの日付をほかの日付にコピーします。その日付がない写真は名前を表示して変更しません</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>写真に START から END (YYYY:MM:DD HH:MM:SS) まで等間隔の時刻を与え (最初が START、最後が END)、その場で保存します</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime には now、keep、original のいずれかが必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>「%1」は original、digitized、edited のリストではありません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln 枚の写真を設定</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln 枚の写真をシフト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>（%Ln 件の日付）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln 枚の写真に日付がありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln 枚の写真にこれらの日付がありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln 件の日付をそのままにしました（有効な日付ではありません）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln 枚の写真のオフセットタグを更新</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln 枚の写真が保存されませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln 枚の写真がディスク上で確認されませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>何も書き込まれませんでした: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>そのままにしました: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>そのようなファイルまたはフォルダはありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>「%1」は 0001 年から 9999 年の日時 YYYY:MM:DD HH:MM:SS ではありません</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>「%1 %2」は整数の間隔 Y:M:D H:M:S ではありません（年は 9999 まで、日は 3652058 まで、その他は 99999 まで）</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>何も取り消されませんでした: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>タイムゾーンの変更ではすべての時点が保たれます：時刻はゾーンの差だけ移動し、オフセットタグと XMP・IPTC の日時に書かれたオフセットは新しいゾーンになり、UTC の日時はそのまま残ります。</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>日時は写真の現地時刻です。動画のヘッダー時刻は形式上 UTC です：ZONE（指定がなければシステムのゾーン）で読んだ日時と同じ時点が UTC で書き込まれます。</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>動画のヘッダー時刻は UTC ではなく、一部のカメラが書き込むようにカメラの現地時刻です（設定 MovieTimesAreLocal でも同じ）</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln 枚の写真は動かすものがありませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln 件の日付はそのままです</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>この保存として読める破損した記録を、写真を確認したうえで破棄する</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>まだ元に戻していない最新の保存、または指定した保存の日時を元に戻す。その後に変更された写真は名前を示してそのままにする</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>最後に元に戻した保存の日時を再び書き込む。その後に保存があった場合は除く</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>破損したジャーナルの記録を破棄する。破棄しないとすべての保存が止まる。先にその記録が書き込んだ可能性のある写真を確認すること</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>%Ln 件の日時を追加</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE は写真をその DateTimeOriginal(なければ DateTimeDigitized、それもなければ DateTime)で名付けます: %Y(4 桁)、%m、%d、%H、%M、%S(各 2 桁)、%f(SubSecTimeOriginal の数字、なければ 0)、%c(同じ名前になる写真に _2、_3 ...。テンプレートにない場合は末尾)、%%(% 1 文字)。拡張子はそのまま残ります。写真と同じ名前で拡張子だけ違うファイル(RAW+JPEG の組)と XMP サイドカーも一緒に名前が変わります。新しい名前が既存のファイルの名前になることはありません。フォルダーの外に出る名前や 255 バイトを超える名前は拒否されます。名前の変更はジャーナルの 1 回の保存です: undo で名前が元に戻ります。</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename は要約を 1 行出力し(-q: なし、-v: 各ファイルの旧名と新名も、--dry-run: 行うはずの名前の変更をすべて示し、何も変更しない)、すべて済んだときは 0、何かが失敗または拒否されたときは 1、引数が誤っているときは 2、中断された保存が解決されていないあいだは 3 で終了します。</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>各写真の新しい名前。日時から作られます(下記参照)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>行うはずの名前の変更(旧パスと新パス)をすべて示し、何も変更しない</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>名前を変えた各ファイルの旧パスと新パスも出力する</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>写真の名前を日時に合わせて変更します。同名のファイルとサイドカーも一緒に、1 回の保存として</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln 枚の写真の名前を変更する予定</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln 枚の写真の名前を変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>（%Ln 個のファイル）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln 枚の写真はすでにこの名前</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>original,digitized,edited のようなリスト</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now、keep、original のいずれか</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original、digitized、edited のいずれか</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name か given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>「%1」は写真の拡張子のリストではありません: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>写真は書き込まれましたが、ジャーナルに保存の完了を記録できませんでした: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>何も書き込まれませんでした: 一覧を保持する領域がありません</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>何も書き込まれませんでした: 次の日付は 0001:01:01 00:00:00 から 9999:12:31 23:59:59 の範囲を外れます:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1「%2」は有効な日付ではないため、そのままにしました</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>取り消し済み</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>書き込みなし</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n 枚の写真</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>、%1 バイトを保持</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>ジャーナルのバイト %1 に破損した記録があります（保存 %2 として読めます）</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>ジャーナルのバイト %1 に破損した記録があります（保存 %2 として読めます）。chronoscribe-cli recover で対処方法がわかります</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>何も書き込まれませんでした: 保存 %1 (%2) は中断され、解決されていません。chronoscribe-cli recover で確認し、chronoscribe-cli recover --complete または chronoscribe-cli recover --roll-back を実行してください</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>（保存は未完了のままです: chronoscribe-cli recover を参照）</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>保存 %1 (%2) は別のプロセスで実行中です。そのままにします</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>中断された保存はありません</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete で完了し、chronoscribe-cli recover --roll-back ですべての写真を元に戻します</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>保存 %1 を完了しました: %n 枚の写真を書き込みました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>保存 %1 を元に戻しました: %n 枚の写真を書き込みました</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>保存 %1 として読める破損した記録を破棄しました</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>UTC の日付: %2 の %1</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>名前は日付だけを示します: 各日付は時刻を保ち、なければ 00:00:00 になります</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>名前の時刻は UTC です: %1 で読み取りました</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>「%1」は名前のパターンではありません: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from には original、digitized、edited のいずれかが必要です（「%1」ではありません）</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order には name か given が必要です（「%1」ではありません）</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>終わり %1 が始まり %2 より前です</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>ジャーナルに保存 %1 はありません</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>ジャーナルに取り消せる保存は残っていません</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>ジャーナルに保存はありません</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>何も取り消されませんでした: 保存 %1 (%2) は別のプロセスで実行中です</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>保存 %1 を取り消しました: %n 枚の写真を元に戻しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>。%n 枚の写真はそのままにしました</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>何もやり直されませんでした: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>やり直せる取り消しは残っていません</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>保存 %1 をやり直しました: %n 枚の写真を再び書き込みました</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>写真に欠けている対象の日付は追加され、写真またはそのサイドカーに XMP パケットがある場合はその XMP の対も一緒に追加されます。オフセットタグは --zone を指定したときだけ追加されます。コンピューターのタイムゾーンは推測にすぎないためです。日時に秒未満の値がないため、秒未満は追加されません。ハードリンクされた写真は書き直されません。先にコピーしてください。</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>秒の端数 (.FF) は、対象の各日付が持つ秒未満のタグ (SubSecTimeOriginal、SubSecTimeDigitized、SubSecTime) に、そのタグが持つ桁数で書き込まれます。2 桁のタグに .5 を書くと 50 になります。端数に対してタグの桁数が足りない写真は名前を示して残し、タグのない写真にはタグを追加しません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>「%1」は 0001 年から 9999 年の日時 YYYY:MM:DD HH:MM:SS[.端数] ではありません</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>写真の構造を読み取れなかったため、日付を追加できません。</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>日付が収まりません：写真のメタデータが形式の上限を超えてしまいます。</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>RAW と動画は書き換えません。追加した日付は XMP サイドカーに書き込みます。</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>この HEIF には画像データを移動せずに日付を追加できません。日付は XMP サイドカーに書き込みます。</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>サイドカーの XMP パケットをきれいに拡張できないため、日付を追加しません。</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>フォルダーの一覧を取得できません: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>一緒に名前を変えるファイルが見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>フォルダーを開けません：%1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 を %2 に名前変更できません：%3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>フォルダーをディスクにフラッシュできませんでした：%1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>このファイルシステムでは、ほかのファイルを置き換えるおそれなしに名前を変更できません</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>パターンには少なくとも %Y、%m、%d が必要です。</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>読み込み後に写真が変更されたため、何も書き込んでいません。</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>所有者 %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>モード %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>拡張属性</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>拡張属性 %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>写真の隣に新しいファイルを作成できません：%1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>写真の隣に新しいファイルを書き込めません：%1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>新しいファイルをディスクにフラッシュできません：%1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>新しいファイルを写真と置き換えられません：%1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>写真のフォルダーを開けません：%1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>写真は書き換えましたが、フォルダーをディスクにフラッシュできませんでした：%1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>写真が通常のファイルではないため、書き換えません。</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 はハードリンクされています (リンク数 %2)。書き直すと他の名前から切り離され、それらには古いバイトが残ります。先にコピーしてください。</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>バイトオーダー</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>新サブファイル種別</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>サブファイル種別</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>画像の幅</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>画像の高さ</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>サンプルあたりのビット数</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>圧縮方式</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>画素構成</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>しきい値処理</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>セルの幅</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>セルの高さ</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>ビット充填順序</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>ドキュメント名</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>画像の説明</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>ストリップのオフセット</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>画像の向き</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>ピクセルあたりのサンプル数</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>ストリップあたりの行数</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>ストリップのバイト数</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>サンプルの最小値</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>サンプルの最大値</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>水平解像度</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>垂直解像度</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>画像データの並び</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>ページ名</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>空き領域のオフセット</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>空き領域のバイト数</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>グレー応答の単位</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>グレー応答曲線</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>T4オプション</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>T6オプション</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>解像度の単位</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>伝達関数</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>変更日時</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>ホストコンピューター</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>予測子</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白色点</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>原色の色度</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>カラーマップ</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>ハーフトーンのヒント</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>タイルの幅</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>タイルの高さ</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>タイルのオフセット</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>タイルのバイト数</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>インクセット</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>インク名</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>インク数</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>ドット範囲</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>対象プリンター</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>追加サンプル</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>サンプル形式</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>サンプルの最小値 (S)</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>サンプルの最大値 (S)</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>伝達範囲</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>JPEGプロセス</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>JPEG交換フォーマット</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>JPEG交換フォーマットの長さ</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>JPEGリスタート間隔</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>JPEGロスレス予測子</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>JPEGポイント変換</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>JPEG量子化テーブル</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>JPEG DCテーブル</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>JPEG ACテーブル</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>YCbCr変換係数</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>YCbCrサブサンプリング</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>YCbCrの位置</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>黒白の基準値</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>ストリップの行数</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>XMPデータ</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>画像ID</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICCプロファイル</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>画像レイヤー</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>タイムゾーンのオフセット</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>TIFF/EP規格ID</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>画像ソースデータ</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translation>プリントイメージマッチング</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>メーカーノートの安全性</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>不明 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>不明 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>ISO感度</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F値</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>露出プログラム</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>分光感度</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>撮影感度</translation>
    </message>
    <message>
        <source>OECF</source>
        <translation>光電変換関数 (OECF)</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>セルフタイマーモード</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>感度の種類</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS（標準出力感度）</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI（推奨露光指数）</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>ISOスピード</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>ISOスピードラチチュード yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>ISOスピードラチチュード zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Exifバージョン</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>デジタル化日時</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Google Plusアップロードコード</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>変更日時の時差</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>撮影日時の時差</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>デジタル化日時の時差</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>コンポーネント構成</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>ピクセルあたりの圧縮ビット数</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>シャッタースピード値</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>絞り値</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>輝度値</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>露出補正値</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>開放絞り値</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>被写体距離</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>測光方式</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>被写体領域</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>メーカーノート</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>ユーザーコメント</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>変更日時の秒未満</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>撮影日時の秒未満</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>デジタル化日時の秒未満</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>気圧</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>水深</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>カメラの仰角</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Flashpixバージョン</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>実効画像の幅</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>実効画像の高さ</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>関連音声ファイル</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>DCF互換性データ</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>フラッシュ強度</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>空間周波数応答</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>焦点面の水平解像度</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>焦点面の垂直解像度</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>焦点面解像度の単位</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>被写体位置</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>露出インデックス</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>センサー方式</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>ファイルソース</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>シーンタイプ</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>CFAパターン</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>個別画像処理</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>露出モード</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>デジタルズーム倍率</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>35mm換算焦点距離</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>撮影シーンタイプ</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>ゲイン制御</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>デバイス設定の説明</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>被写体距離範囲</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>画像ユニークID</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>カメラ所有者名</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>ボディのシリアル番号</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>レンズの仕様</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>レンズのメーカー</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>レンズのモデル</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>レンズのシリアル番号</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>画像タイトル</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>撮影者</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>画像編集者</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>カメラのファームウェア</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>RAW現像ソフトウェア</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>画像編集ソフトウェア</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>メタデータ編集ソフトウェア</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>合成画像</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>合成画像の元画像数</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>合成画像の元画像の露出時間</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>互換性インデックス</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>互換性バージョン</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>関連画像のファイル形式</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>関連画像の幅</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>関連画像の高さ</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>GPSバージョン</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>GPS緯度の基準</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS緯度</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>GPS経度の基準</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS経度</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>GPS高度の基準</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS高度</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>GPS時刻</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS衛星</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>GPS受信状態</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>GPS測位方式</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>GPS測位精度 (DOP)</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>GPS速度の単位</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>GPS速度</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>GPS進行方向の基準</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>GPS進行方向</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>GPS撮影方向の基準</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS撮影方向</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>GPS測地系</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>GPS目的地の緯度の基準</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>GPS目的地の緯度</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>GPS目的地の経度の基準</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>GPS目的地の経度</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>GPS目的地の方角の基準</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>GPS目的地の方角</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>GPS目的地までの距離の単位</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>GPS目的地までの距離</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>GPS測位方法</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>GPS測位地点名</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>GPS日付</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>GPSディファレンシャル補正</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>GPS水平測位誤差</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>JFIFバージョン</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>密度の単位</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>水平密度</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>垂直密度</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>サムネイルの幅</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>サムネイルの高さ</translation>
    </message>
    <message>
        <source>dpi</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>dpc</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>単位なし</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translation>北緯</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translation>東経</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translation>南緯</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translation>西経</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>リトルエンディアン</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>ビッグエンディアン</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>無限遠</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>非圧縮</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>JPEG圧縮</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>パレットカラー</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>透過マスク</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 上/左</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 上/右</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 下/右</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 下/左</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 左/上</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 右/上</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 右/下</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 左/下</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>コサイト</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>プログラムAE</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>絞り優先AE</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>シャッター優先AE</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>クリエイティブプログラム</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>アクションプログラム</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>ポートレートモード</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>風景モード</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均測光</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>中央重点平均測光</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>スポット測光</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>マルチスポット測光</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>分割測光</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>部分測光</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>太陽光</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>蛍光灯</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>白熱電球</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>曇天</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>日陰</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>昼光色蛍光灯</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>標準光源A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>標準光源B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>標準光源C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>ISOスタジオタングステン</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>その他の光源</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>昼白色蛍光灯</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>白色蛍光灯</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>温白色蛍光灯</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>昼白色蛍光灯</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>白色蛍光灯</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>温白色蛍光灯</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>電球色蛍光灯</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校正</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>透過型スキャナー</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>反射型スキャナー</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>デジタルスチルカメラ (DSC)</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>直接撮影された画像</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>通常処理</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>特殊処理</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>マニュアル露出</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>オートブラケット</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>マニュアルホワイトバランス</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>非発光</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>発光</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>発光、リターン光検出なし</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>発光、リターン光検出あり</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>発光、強制発光モード</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>発光、強制発光モード、リターン光検出なし</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>発光、強制発光モード、リターン光検出あり</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>非発光、強制非発光モード</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>非発光、オートモード</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>発光、オートモード</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>発光、オートモード、リターン光検出なし</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>発光、オートモード、リターン光検出あり</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>フラッシュ機能なし</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>発光、赤目軽減モード</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>発光、赤目軽減モード、リターン光検出なし</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>発光、赤目軽減モード、リターン光検出あり</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>発光、強制発光モード、赤目軽減モード</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>発光、強制発光モード、赤目軽減モード、リターン光検出なし</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>発光、強制発光モード、赤目軽減モード、リターン光検出あり</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>発光、オートモード、赤目軽減モード</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>発光、オートモード、リターン光検出なし、赤目軽減モード</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>発光、オートモード、リターン光検出あり、赤目軽減モード</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>単板式カラーエリアセンサー</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>2板式カラーエリアセンサー</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>3板式カラーエリアセンサー</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>色順次カラーエリアセンサー</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>3線リニアセンサー</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>色順次カラーリニアセンサー</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ポートレート</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>低ゲインアップ</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>高ゲインアップ</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>低ゲインダウン</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>高ゲインダウン</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>軟調</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>硬調</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>低彩度</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>高彩度</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>シャープネス弱</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>シャープネス強</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>近景</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>遠景</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>海面より上</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>海面より下</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>楕円体面より上</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>楕円体面より下</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>バイト %1 の XMP パケットはそのままにしました（解析できません）</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>バイト %2 の PNG テキスト「%1」はそのままにしました（このプログラムが書き戻せる形式ではありません）</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 はそのままにしました（新しい日付を同じ長さのテキストで表せません）</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 はそのままにしました（このプログラムが書き戻せる日付ではありません）</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n 件の日付は変更に追従できず、そのままにしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>写真のほかの日付は保存しました。ほかのプログラムでは、これらの日付が元のまま表示されることがあります。</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>…ほか %n 件（詳細を表示に一覧があります）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>パターンに %1 が含まれていますが、これは既知のフィールドではありません。</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>ファイル名には「/」や NUL を含めることができず、空、「.」、「..」にすることもできません。</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>名前は変更されていません: 同じフォルダーでその前の名前の変更が失敗しました。</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>この写真には名前の元になる日付がありません。</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>テンプレートで作れる空き名がこの写真にはもう残っていません。</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>新しい名前は、ファイル名に使える 255 バイトを超えてしまいます。</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>%3 に開始した保存 %1（%2）は完了していません。</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n 枚の写真は、この保存による新しい日時になっています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n 枚の写真は、まだ元の日時のままです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n 枚の写真には、元の日時と新しい日時が混在しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n 枚の写真は、どちらの場合も変更されません：</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>%1 の保存ジャーナルに書き込めません：%2</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>保存の後、別のファイルに置き換えられています。</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>保存の後、サイズが変わっています。</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>保存の後、別のプログラムが日時を変更しています。</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>この保存で書き込んだ日時ではなくなっています。</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>すでにこの日時になっています。</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>ジャーナルにこのファイルの異なる記録が 2 つあります。</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>ジャーナルに保存 %1 はありません。</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>%1 の保存ジャーナルを読み込めません：%2</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>何も書き込まれていません：保存 %1 は中断されたまま、まだ解決されていません。先に Chronoscribe または chronoscribe-cli recover で完了するか、ロールバックしてください。</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>保存 %1 は別のウィンドウまたは別のプログラムでまだ進行中です。</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ほかのユーザーのものです</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>ほかのユーザーが書き込めます</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>Chronoscribe が読める種類の写真でもサイドカーでもありません。</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>何も書き込まれていません: ジャーナルに破損した記録（保存 %1 として読めます）があり、写真の途中で中断された保存の可能性があります。読める部分は chronoscribe-cli recover --roll-back で元に戻してください。写真を確認したら、chronoscribe-cli recover --forget %1 でその記録を破棄できます。</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>保存 %1 として読める破損した記録はジャーナルにありません。</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>ジャーナルの記録が、記載された種類（日付、時差、チェックサム）ではないバイトを指しています。保存によって書かれた記録ではありません。</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>%1 戻す</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>%1 ずらす</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>ファイル名からの日付（パターン %1）</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>別の日付からの日付: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>%1 に設定</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>時刻を分散: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>タイムゾーン %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>基準写真 %1 に同期</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>ウィンドウから保存</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 〜 %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>ファイル名からの日付</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>更新日時からの日付</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>GPS 時刻に同期（ゾーン %1）</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>GPS 時刻に同期</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>日付を貼り付け</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>保存済みの日付に戻す</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>保存 %1 の取り消し</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>保存 %1 のやり直し</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>中断された保存 %1 の完了</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>中断された保存 %1 の巻き戻し</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n 個のファイルは新しい名前になっています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n 個のファイルはまだ元の名前のままです。</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>元の名前でも新しい名前でもありません: 保存の後に別のプログラムが名前を変えたか、移動または削除しました。</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>日時による名前は、保存した順に、すべて一緒に元に戻すか、まったく戻さないかのどちらかです。</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>保存 %1 が後でこれらの写真を変更しました。先に保存 %1 を元に戻してください。</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>ローカル時刻 (%1) で表示しています。ファイルには %2 UTC が記録されています。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>Chronoscribe について</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>写真に記録された日時を修正します。</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>ライセンス：%1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1（利用できません）</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>ビルド日：%1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>Hide Information</source>
        <translation>情報を隠す</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>情報を表示</translation>
    </message>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>保存が完了する前に中断されました。</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>「完了」を選ぶと対象のすべての写真に新しい日時が書き込まれ、「ロールバック」を選ぶと元の日時に戻ります。それまでは何も保存されません。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>ロールバック</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>中断された保存の一部の写真は、そのままにしました。</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>%1 内:</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>中断された保存を完了しました: %n 枚の写真を書き込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>中断された保存を元に戻しました: %n 枚の写真を書き込みました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>カメラ(&amp;R):</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>1 台のカメラの写真のみ表示</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>適用と「編集」「ツール」メニューのコマンドは、表示中の写真だけを変更します。</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>すべてのカメラ（%n 枚）</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>カメラ名なし</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1、シリアル番号 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1（%n 枚）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進める</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>日時を設定</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>日時を戻すか進めるか、1 つの日時に設定します</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>日時をずらす</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>ずらす量：</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>変更する日時：</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>一部の日時が 0001-01-01～9999-12-31 の範囲外になります。</translation>
    </message>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>戻す</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>進める</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>適用(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>年(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>月(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>日(&amp;D)</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>時(&amp;U)</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>分(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>秒(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>撮影日時(&amp;O)</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>デジタル化日時(&amp;G)</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>編集日時(&amp;I)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>新しい撮影日時</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>日時が 1 年～9999 年の範囲外になります。</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>時差タグは %1 になります。</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>日時なし</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>変わる日時はありません。</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>チェックした写真のうち、この補正の対象になるものはありません。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>更新する時差タグがありません。</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>時差タグをその場で更新できません。</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>変更なし：別のカメラです。</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>変更なし：OffsetTimeOriginal も --from もありません。</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>変更なし：DateTimeOriginal がありません。</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>GPS の日時がありません。</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>時差タグも --zone もありません：時計のずれが不明です。</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>変更なし：このカメラの写真に GPS 時刻を持つものがありません。</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>変更なし：間隔が大きすぎます。</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>変更なし：OffsetTimeOriginal がなく、「カメラの時計のタイムゾーン」でタイムゾーンが選ばれていません。</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>時差タグがなく、「時計の時刻を読むタイムゾーン」でタイムゾーンが選ばれていません：時計のずれが不明です。</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>変更なし：この時刻は UTC で、どのゾーンでも同じ時点を表します。</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>変更なし：OffsetTimeOriginal も --from もなく、XMP と IPTC の日付が異なるタイムゾーンを示しています。</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>変更なし：OffsetTimeOriginal がなく、「カメラの時計のタイムゾーン」でタイムゾーンが選ばれておらず、XMP と IPTC の日付が異なるタイムゾーンを示しています。</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>XMP と IPTC の日付から取ったタイムゾーン：%1。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>基準の写真に DateTimeOriginal がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>「%1」は日時ではありません。YYYY:MM:DD HH:MM:SS の形式で指定してください。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>1 つの日付をほかの日付にコピー…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>デジタル化日時</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>コピーする日付:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>ウィンドウで変更するほかの日付が選ばれていません。</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>ほかの日付は %1 になります。</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>編集日時</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>複数の値</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>サブ秒</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%2の%1</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>ステッパー</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>%1のステッパー</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n 枚の写真に新しい日付を設定します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n 枚の写真は日付がなく、変更しません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>変更なし：名前に日付がありません。</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>変更なし：更新日時がありません。</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>変更なし：コピーする日付がありません。</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>変更なし：設定する日付を持っていません。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 日</numerusform>
        </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始日：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>終了日：</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>日数計算</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了日</translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>ファイルを開いた後に、別のプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>「%1」を保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>%1 個のファイルを保存できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>保存したファイル：%1</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>日時は書き込まれましたが、ファイルを読み込み直せませんでした。</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>1 年から 9999 年の範囲外の日時があります。</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>「%1」への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>保存しないと、変更は失われます。</translation>
    </message>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>「%1」は読み取り専用です：%2</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [読み取り専用]</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>書き込み済みの日時は元に戻されました。</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>次の日時は新しい値になっている可能性があります：%1。</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>「%1」の新しい日時は書き込まれましたが、ディスク上で確認できませんでした。</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>新しい日時は書き込まれましたが、ディスク上で確認できませんでした</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>ファイルはもう存在しません。</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>新しい日時は書き込まれましたが、ディスク上で確認できませんでした。</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>新しい日時は書き込まれましたが、ディスク上で確認できませんでした：</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>同じファイルが「%1」としても開かれており、代わりにそちらの日時が保存されました。</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>サイドカーファイル「%1」：%2</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>これらの日時はファイルの日時フィールドに収まりません：%1。何も書き込まれていません。</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>変更が保存されていない写真が %n 枚あります。閉じる前に保存しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>クリップボードに貼り付けられる日時がありません。</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>貼り付けできるのは、「%1」や「%2」のような 0001 年から 9999 年までの日時、またはコピーで得た日時です。</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>これらの日時はファイル内の保存位置に書き込めません：%1。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>保存されていません: この写真の前で保存が中止されました。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>ファイル %1 を読み込めないため、欠けている日時を追加できません。</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>秒未満の値 .%1 には、%2 が持つ桁数 (.%3) より多くの桁が必要です。何も書き込まれませんでした。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>Could not be opened.</source>
        <translation>「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Chronoscribe が認識できないファイル形式です。</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>原因は不明です。</translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>どのように開きますか？</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>1 つのウィンドウで開く</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>別々のウィンドウで開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>アクセス権がありません。</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>%n 個のファイルを開こうとしています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>JPEG として始まっていますが、画像が途中で切れているか壊れています。</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>開く写真がありません。</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>%1 には Chronoscribe が開ける写真や動画がありません。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>写真を保存しました</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>%Ln 枚の写真を保存しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>写真を開きました</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>%Ln 枚の写真を開きました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>GPS と同期…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>写真の時差タグのみ</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>時計の時刻を読むタイムゾーン：</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>不明なカメラ</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1：時計のずれ %2（写真 %n 枚中 %3 枚から算出）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1：時計のずれは不明（写真 %n 枚のいずれにも GPS 時刻とタイムゾーンがありません）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe ヘルプ</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>Chronoscribe について</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe ヘルプ</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2（保存時）</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>時間をずらして調整</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>撮影日時：</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>デジタル化日時：</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>編集日時：</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n 年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n か月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>すべての写真を読み込むと日付を変更できます。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Open Files</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>%1 個のファイルを読み込んでいます...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイルを開く(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>すべて保存(&amp;L)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>すべてのファイルにチェックを付ける</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>すべてのファイルのチェックを外す</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>選択したファイルにチェックを付ける</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>選択したファイルのチェックを外す</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>小さいリスト</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>中くらいのリスト</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>大きいリスト</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>情報を表示</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>プレビューを表示</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>日数計算</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>メニューを消去</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>コントラストを上げる</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>タブバーを表示</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>前のタブを表示</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>次のタブを表示</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>タブを新しいウィンドウに移動</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>すべてのウィンドウを結合</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>フルスクリーンにする</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>ファイルの更新日時</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>保存した日時</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>ファイルの日時を保持</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>選択した写真にのみチェックを付ける</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>同じカメラの写真にチェックを付ける</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>基準写真と同期…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>タイムゾーンを変更…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>GPS と同期…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>保存した変更…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべてを選択(&amp;A)</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>ファイル名から日付を設定…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>更新日時から日付を設定…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>1 つの日付をほかの日付にコピー…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>時刻を等間隔に配分…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>チェックした写真のみ表示</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>保存時の状態に戻す(&amp;V)</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>すべて保存時の状態に戻す(&amp;T)</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>ディスクから再読み込み(&amp;D)</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>日時で写真の名前を変更…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>複数の値</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>更新日時から日付を設定…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進める</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>日時を設定</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>次の日時は有効な日時ではないため、そのままにしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1（写真 %n 枚）</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%n 枚中 %1 枚をチェック、%2 枚が未保存</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>「%1」は日時ではありません。2026:07:15 08:30:00 のように入力してください。</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>%n 枚の写真を保存(&amp;S)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>%n 枚の写真をすべて保存(&amp;L)</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>保存時の状態に戻す</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>最後の適用：%1 に設定、%n 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>最後の適用：%1 進める、%n 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>最後の適用：%1 戻す、%n 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%n 枚中 %1 枚を表示、そのうち %2 枚をチェック、ウィンドウ全体で %3 枚が未保存</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>%n 枚すべてを保存時の状態に戻す(&amp;T)</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>クリックした写真を保存時の状態に戻す(&amp;V)</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>%n 枚を保存時の状態に戻す(&amp;V)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>%n 枚すべてを保存時の日時に戻しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>そのうち %n 枚はフィルターで非表示です。「編集」&gt;「元に戻す」で変更を取り戻せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>すべて戻す</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>写真をディスクから再読み込みしますか？</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>%n 枚の未保存の変更は失われ、元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n 枚の写真は再読み込みできず、以前に読み込んだ内容のままです。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: 名前は変わりましたが、読み直せません。</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>名前を変更できなかった写真があります。</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>どの写真の名前も変更されませんでした。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>ファイル名から日付を設定…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>カメラ・スマートフォン・メッセンジャーが付ける名前 (IMG_20230714_150200.jpg、IMG-20230714-WA0003.jpg など) を読み取ります。</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>独自のパターンで名前を読む:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: 年 (4 桁)、%m、%d、%H、%M、%S: 月、日、時、分、秒 (各 2 桁)、%f: 秒の端数、*: 任意、%%: % の文字</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>パターンには %Y、%m、%d が必要で、使えるのは %Y、%m、%d、%H、%M、%S、%f、*、%% だけです。</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>名前は日だけを示しています。各日付の時刻を保ち、なければ 00:00:00 にします。</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>名前の時刻は UTC で、%1 として読みます。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>写真の開き方：</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>1 つのウィンドウで</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>別々のウィンドウで</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>写真と動画 (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>変更済み</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>デジタル化日時</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>編集日時</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>日時なし</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
読み取り専用：日時を保存できません。</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>この日時で一緒に保存：</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1：%2（新しい日時を保持できないため、そのまま）</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1：%2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>%1のサムネイル</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>未保存の変更なし</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>読み取り専用：日時を保存できません。</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>保存済み：%1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>タイムゾーンを変更…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>写真の時差タグ</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>カメラの時計のタイムゾーン：</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>撮影したタイムゾーン：</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>新しい DateTimeOriginal：%1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>時差タグは %1 になります。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>日本語でも同じ。</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>ウインドウに合わせる</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>基準写真と同期…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>基準写真：</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>その時計の日時：</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>日時なし</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>正しい日時：</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>基準写真と同じカメラの写真のみ</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>時間差：%1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>チェックした写真のうち、基準写真のカメラで撮影されたものはありません。そのカメラの写真をチェックするか、「基準写真と同じカメラの写真のみ」をオフにしてください。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>日時で写真の名前を変更…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>チェックした写真の名前を撮影日時にします。同じ名前で拡張子が違うファイル(RAW+JPEG の組)と XMP サイドカーも一緒に変わります。拡張子はそのままです。</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: 年 (4 桁)、%m、%d、%H、%M、%S: 月、日、時、分、秒 (各 2 桁)、%f: 秒の端数、%c: 同じ名前になる写真に _2、_3 …、%%: % の文字</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>テンプレート(&amp;T):</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>変更しません: 先に新しい日時を保存してください。</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>写真と一緒に名前が変わります。</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>すでにこの名前です。</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n 枚の写真に新しい名前を付けます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n 枚の写真は名前が付かず、変更しません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>%n 枚の写真を保存しています...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>書き込み中の写真の後で停止しています…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>%n 枚の写真を保存しました（どれも新しい日付がすべて書き込まれています）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n 枚の写真は保存されず、変更はこのウィンドウに残っています。書き込むにはもう一度保存してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>保存された写真を元に戻すには、「ファイル」メニューの「保存した変更…」を選んで、この保存を取り消してください。</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>保存が中止されました。</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>「再読み込み」で、ほかのプログラムが変更した %n 枚の写真を読み込み直します。ここでの変更は破棄されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>変更された %n 枚を再読み込み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>保存した変更</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>このウィンドウの写真を変更した保存の一覧です。保存を元に戻すと、その保存で書き込まれた内容のままの写真の日時が元に戻ります。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更内容</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>保存を元に戻す</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1（中断）</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>このウィンドウには保存されていない変更があります。</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>変更を保存するか写真を復元してから、保存を元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>保存 %1 を %n 枚の写真で元に戻しました。次の写真はそのままにしました：</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>保存 %1 は元に戻されませんでした。</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1（進行中）</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>書き込みなし</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n（元に戻し済み）</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>保存 %1 を元に戻しますか?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>%n 枚の写真の日時を、保存が書き込んだままのものについて元に戻します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>保存 %1 を元に戻しました: %n 枚の写真を戻しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>保存 %1 が後でこれらの写真を変更しました。先に保存 %1 を元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>%n 枚の写真の名前を元に戻します(保存で付いた名前のままのものだけ)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>写真をプレビューウィンドウに表示</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>時間をずらして調整...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>ファイルに記録されている日時に戻す</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>撮影日時：</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>デジタル化日時：</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>編集日時：</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>すべての日時を連動</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>原因は不明です。</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>ファイルはもう存在しません。</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>次の日時は有効な日時ではないため、そのままにしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>デジタル化日時</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>編集日時</translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>この写真にない日時にはファイルの時刻が表示されます。設定した日時は保存時に追加されます。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>時刻を等間隔に配分…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>名前順</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>一覧の順</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>最初の写真:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>最後の写真:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>順序:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>最初と最後の時刻を YYYY:MM:DD HH:MM:SS の形で入力してください。</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>最後の時刻が最初の時刻より前です。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>タイムゾーンを変更…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>各写真の時差タグ</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>カメラの時計のタイムゾーン：</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>撮影したタイムゾーン：</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>写真を撮影したタイムゾーンを選択してください。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>タイムラインを書き出す…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 図 (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>タイムラインを書き出す</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>タイムライン.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>タイムラインを「%1」に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>%1 のずれ</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>+1:03:20 のようにずれを入力して Return を押すと、このレーンの写真をその分ずらします。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>カメラの時計をずらす</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>2 枚の写真を揃える</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>すべての写真を表示（Home）</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>拡大（+ またはホイール）</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>縮小（- またはホイール）</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>揃える</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>写真をクリックし、同じ瞬間を写した別のレーンの写真を Ctrl+クリックします。「揃える」で 2 番目のレーンを動かして両者を一致させます。</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>ずらしを適用</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>保留中のずらしで写真を動かします（Return）。Esc で取り消します。</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>タイムラインを PNG または SVG に書き出す</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>日時が 1 年～9999 年の範囲外になります。</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 を %2 ずらしました。</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>「揃える」で %1 を %2 ずらします。</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: %2 保留中（Return で適用、Esc で取り消し）。</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1：%2 → %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1（No. %2）</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1（電話）</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>%1 のムービー</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>%1 のムービー</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>カメラなし、フォルダ %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n 枚の写真</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>日時なし %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>時間帯 %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>時間帯 %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>撮影: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>デジタル化: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>編集: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>時間帯: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>GPS 時刻: %1（時計 %2）</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>%1 ずらす</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>写真のない %n 日間</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>写真のない %1</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>No.%1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>タブバーを隠す</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>タブバーを表示</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>フルスクリーンを解除</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>フルスクリーンにする</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>「%1」は時差ではありません。+HH:MM の形式で、18 時間以内で指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>「%1」は既知のタイムゾーンではありません。</translation>
    </message>
</context>
</TS>
