<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>karvelin::TClassJoinDialog</name>
    <message>
        <source>Join a class</source>
        <translation>Подключение к классу</translation>
    </message>
    <message>
        <source>Your instructor or the training centre gives you these, or a credentials file that holds them all.</source>
        <translation>Эти данные выдаёт преподаватель или учебный центр — или файл учётных данных, в котором они все есть.</translation>
    </message>
    <message>
        <source>none: the fields below</source>
        <translation>нет: поля ниже</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Credentials file</source>
        <translation>Файл учётных данных</translation>
    </message>
    <message>
        <source>the instructor&apos;s computer, e.g. 192.168.1.10</source>
        <translation>компьютер преподавателя, например 192.168.1.10</translation>
    </message>
    <message>
        <source>Broker host</source>
        <translation>Адрес брокера</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>e.g. station-07</source>
        <translation>например, station-07</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Рабочее место</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>the class&apos;s certificate authority, ca.crt</source>
        <translation>удостоверяющий центр класса, ca.crt</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Файл УЦ</translation>
    </message>
    <message>
        <source>as the instructor&apos;s record shall name you</source>
        <translation>как вас записать в журнал преподавателя</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Say where the class&apos;s broker is (its host).</source>
        <translation>Укажите, где брокер класса (его адрес).</translation>
    </message>
    <message>
        <source>Say which class to join.</source>
        <translation>Укажите, к какому классу подключиться.</translation>
    </message>
    <message>
        <source>Say which station this is.</source>
        <translation>Укажите, какое это рабочее место.</translation>
    </message>
    <message>
        <source>The station&apos;s password is missing.</source>
        <translation>Не указан пароль рабочего места.</translation>
    </message>
    <message>
        <source>The class&apos;s CA file is missing: without it the broker cannot be trusted.</source>
        <translation>Не указан файл удостоверяющего центра класса: без него брокеру нельзя доверять.</translation>
    </message>
    <message>
        <source>The CA file %1 is not there.</source>
        <translation>Файла удостоверяющего центра %1 нет.</translation>
    </message>
    <message>
        <source>%1 is not a station&apos;s credentials file: %2</source>
        <translation>%1 — не файл учётных данных рабочего места: %2</translation>
    </message>
    <message>
        <source>%1 holds the credentials of the class&apos;s %2, not of a station.</source>
        <translation>В %1 учётные данные класса для роли «%2», а не рабочего места.</translation>
    </message>
    <message>
        <source>unknown role</source>
        <translation>неизвестная роль</translation>
    </message>
    <message>
        <source>Station&apos;s credentials file</source>
        <translation>Файл учётных данных рабочего места</translation>
    </message>
    <message>
        <source>Credentials (*.conf);;All files (*)</source>
        <translation>Учётные данные (*.conf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The class&apos;s certificate authority</source>
        <translation>Удостоверяющий центр класса</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem);;All files (*)</source>
        <translation>Сертификаты (*.crt *.pem);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>karvelin::TTraineeStation</name>
    <message>
        <source>&amp;Join a class…</source>
        <translation>&amp;Подключиться к классу…</translation>
    </message>
    <message>
        <source>&amp;Leave the class</source>
        <translation>П&amp;окинуть класс</translation>
    </message>
    <message>
        <source>Messages from the instructor</source>
        <translation>Сообщения преподавателя</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>You left the class: the window was started afresh.</source>
        <translation>Вы вышли из класса: окно было запущено заново.</translation>
    </message>
    <message>
        <source>The class&apos;s broker refused this station (%1). Check the station&apos;s name and password.</source>
        <translation>Брокер класса не принял это рабочее место (%1). Проверьте имя рабочего места и пароль.</translation>
    </message>
    <message>
        <source>Cannot join the class: %1</source>
        <translation>Не удаётся подключиться к классу: %1</translation>
    </message>
    <message>
        <source>Not in a class. Join one to take the instructor&apos;s exercises.</source>
        <translation>Вы не в классе. Подключитесь к классу, чтобы получать упражнения преподавателя.</translation>
    </message>
    <message>
        <source>In class %1 as %2 (broker %3).</source>
        <translation>В классе %1 как %2 (брокер %3).</translation>
    </message>
    <message>
        <source>Reaching the class&apos;s broker at %1… Your work goes on; results wait until it is reached.</source>
        <translation>Связь с брокером класса %1… Работа продолжается; результаты ждут, пока связь появится.</translation>
    </message>
    <message>
        <source>Results waiting to be sent: %1.</source>
        <translation>Результатов ждут отправки: %1.</translation>
    </message>
    <message>
        <source>Leave the class</source>
        <translation>Покинуть класс</translation>
    </message>
    <message>
        <source>Join a class…</source>
        <translation>Подключиться к классу…</translation>
    </message>
    <message>
        <source>Message from the instructor (%1): %2</source>
        <translation>Сообщение преподавателя (%1): %2</translation>
    </message>
    <message>
        <source>A message from the instructor.</source>
        <translation>Сообщение от преподавателя.</translation>
    </message>
    <message>
        <source>Waiting for the instructor&apos;s exercise.</source>
        <translation>Ожидание упражнения от преподавателя.</translation>
    </message>
    <message>
        <source>Frozen by the instructor: wait until they resume.</source>
        <translation>Остановлено преподавателем: дождитесь продолжения.</translation>
    </message>
    <message>
        <source>The instructor ended the exercise.</source>
        <translation>Преподаватель завершил упражнение.</translation>
    </message>
    <message>
        <source>The instructor has frozen your station: the sheet does not answer until they resume.</source>
        <translation>Преподаватель остановил ваше рабочее место: схема не отвечает, пока он не продолжит.</translation>
    </message>
</context>
</TS>
