"""Local FTP and SMTP servers for the delivery tests.

  testservers.py ftp <home> <user> <password> [log=<file>]
                  [traag=<bytes/s> [ontvangbuffer=<bytes>]] [extra=<name>/<name>...] [eindeloos=<length>]
                  [weigerdele=<name>/<name>...] [stildele=<name>/<name>...]
                  [wegdele=<name>/<name>...] [dele421=<name>/<name>...]
                  [stopupload=<bytes>] [geenbevestiging=1] [dodeupload=<bytes>]
                  [stilstor=1] [stilretr=<name>/<name>...] [traagstor=<seconds>]
                  [stilpasv=1]
  testservers.py smtp <outbox>
  testservers.py stil

Listens on a free port of 127.0.0.1, prints that port on the first line of
stdout and serves until stdin closes or two minutes have passed, whichever
comes first. The SMTP server writes every message it receives into the
outbox as <n>.json: the envelope sender, the recipients and the data.
The silent server takes every connection and never says a word.

The FTP server has no TLS. With log= it writes the name of every command it
receives (never its argument) to that file, one a line; with traag= its data
connections move at most that many bytes a second either way, and with
ontvangbuffer= as well their receive buffers hold about that many bytes, as
at the far end of a slow line, where what is on its way waits in the
sender's buffers rather than the server's. With extra=
its name listing (NLST) starts with these names, which it has no file for:
RETR answers them with 550. With eindeloos= the name listing never ends:
names of that many characters, one after the other.

DELE of a name in weigerdele= is answered with 550 and the file stays; DELE
of a name in stildele= is never answered, nor is anything after it on that
connection (the file stays, the server goes on with other connections).
DELE of a name in wegdele= closes the control connection without a word
(the file stays, the server goes on with other connections); DELE of a name
in dele421= is answered with 421 and the connection closed after it.
With stopupload= an upload (STOR) takes that many bytes and then its
connection neither reads nor answers any more; with geenbevestiging= it
takes all of the upload and then never confirms it nor answers anything
more on that connection. In both the server answers every other
connection. With dodeupload= the whole server falls silent once an upload
has brought that many bytes: it answers nothing and nobody from then on.
With stilstor= an upload's STOR is never answered, nor is anything after it
on that connection; with stilretr= the same holds for RETR of those names,
and with stilpasv= for the passive-mode command (EPSV or PASV) that comes
before every transfer: no data connection opens, and no STOR follows.
With traagstor= an upload's STOR makes its file at once, as servers do, but
is answered only that many seconds later (the server goes on meanwhile), so
that a client stopped in between has its file on the server and no byte in it.
"""
import json
import os
import socket
import sys
import threading
import time

LEVENSDUUR = 120


def stop_bij_einde(stop):
    def wacht_op_stdin():
        try:
            sys.stdin.read()
        finally:
            stop()

    threading.Thread(target=wacht_op_stdin, daemon=True).start()
    timer = threading.Timer(LEVENSDUUR, stop)
    timer.daemon = True
    timer.start()


def ftp(home, gebruiker, wachtwoord, opties):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer
    import logging

    logging.disable(logging.CRITICAL)
    autorisatie = DummyAuthorizer()
    autorisatie.add_user(gebruiker, wachtwoord, home, perm="elradfmwM")
    logbestand = opties.get("log")

    extra = [n for n in opties.get("extra", "").split("/") if n]
    eindeloos = int(opties.get("eindeloos", "0"))
    weigerdele = [n for n in opties.get("weigerdele", "").split("/") if n]
    stildele = [n for n in opties.get("stildele", "").split("/") if n]
    stilretr = [n for n in opties.get("stilretr", "").split("/") if n]
    wegdele = [n for n in opties.get("wegdele", "").split("/") if n]
    dele421 = [n for n in opties.get("dele421", "").split("/") if n]
    stopupload = int(opties.get("stopupload", "0"))
    dodeupload = int(opties.get("dodeupload", "0"))
    geenbevestiging = "geenbevestiging" in opties
    traagstor = float(opties.get("traagstor", "0"))

    class Eindeloos:
        def __init__(self):
            self.n = 0

        def more(self):
            regels = []
            for _ in range(1000):
                self.n += 1
                regels.append(b"%012d.csv" % self.n + b"x" * max(0, eindeloos - 16) + b"\r\n")
            return b"".join(regels)

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            if logbestand:
                with open(logbestand, "a") as f:
                    f.write(cmd + "\n")
            if cmd == "DELE" and arg in stildele:
                self.stil = True
            if cmd == "STOR" and "stilstor" in opties:
                self.stil = True
            if cmd == "RETR" and arg in stilretr:
                self.stil = True
            if cmd in ("EPSV", "PASV") and "stilpasv" in opties:
                self.stil = True
            if getattr(self, "stil", False):
                return
            if cmd == "DELE" and arg in weigerdele:
                self.respond("550 Verwijderen niet toegestaan.")
                return
            if cmd == "DELE" and arg in wegdele:
                self.close()
                return
            if cmd == "DELE" and arg in dele421:
                self.respond("421 Dienst niet beschikbaar, verbinding wordt gesloten.")
                self.close_when_done()
                return
            return super().pre_process_command(line, cmd, arg)

        def ftp_STOR(self, file, mode="w"):
            self.storwacht = traagstor > 0
            try:
                return super().ftp_STOR(file, mode)
            finally:
                self.storwacht = False

        def respond(self, *args, **kwargs):
            if getattr(self, "storwacht", False):
                self.ioloop.call_later(traagstor, self.later_antwoorden, args, kwargs)
                return
            if not getattr(self, "stil", False):
                super().respond(*args, **kwargs)

        def later_antwoorden(self, args, kwargs):
            if not self._closed:
                self.respond(*args, **kwargs)

        def push_dtp_data(self, data, isproducer=False, file=None, cmd=None):
            if cmd == "NLST" and eindeloos:
                return super().push_dtp_data(Eindeloos(), True, file, cmd)
            if cmd == "NLST" and extra:
                data = "".join(n + "\r\n" for n in extra).encode("utf8") + data
            return super().push_dtp_data(data, isproducer, file, cmd)

    Handler.authorizer = autorisatie
    Handler.passive_ports = None
    if stopupload or dodeupload or geenbevestiging:
        grens = stopupload or dodeupload

        class Stoppend(DTPHandler):
            def handle_read(self):
                super().handle_read()
                if grens and self.tot_bytes_received >= grens:
                    if dodeupload:
                        time.sleep(LEVENSDUUR)
                    self.del_channel()
                    self.cmd_channel.stil = True

            handle_read_event = handle_read

            def handle_close(self):
                if self.receive and geenbevestiging:
                    self.cmd_channel.stil = True
                super().handle_close()

        Handler.dtp_handler = Stoppend
    if "traag" in opties:
        ontvangbuffer = int(opties.get("ontvangbuffer", "0"))

        class Traag(ThrottledDTPHandler):
            read_limit = int(opties["traag"])
            write_limit = int(opties["traag"])

            def __init__(self, sock, cmd_channel):
                if ontvangbuffer:
                    sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, ontvangbuffer)
                super().__init__(sock, cmd_channel)
        Handler.dtp_handler = Traag
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    stop_bij_einde(lambda: os._exit(0))
    server.serve_forever(timeout=0.2)


def smtp(uitbak):
    import asyncio
    from aiosmtpd.controller import Controller

    class Handler:
        def __init__(self):
            self.teller = 0

        async def handle_DATA(self, server, sessie, envelop):
            self.teller += 1
            with open(os.path.join(uitbak, "%d.json" % self.teller), "w") as f:
                json.dump({"van": envelop.mail_from, "aan": envelop.rcpt_tos,
                           "data": envelop.original_content.decode("utf-8", "replace")}, f)
            return "250 OK"

    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    poort = s.getsockname()[1]
    s.close()
    controller = Controller(Handler(), hostname="127.0.0.1", port=poort)
    controller.start()
    print(poort, flush=True)
    klaar = threading.Event()
    stop_bij_einde(klaar.set)
    klaar.wait()
    controller.stop()


def stil():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(8)
    print(s.getsockname()[1], flush=True)
    verbindingen = []

    def aannemen():
        while True:
            verbindingen.append(s.accept()[0])

    threading.Thread(target=aannemen, daemon=True).start()
    klaar = threading.Event()
    stop_bij_einde(klaar.set)
    klaar.wait()


if __name__ == "__main__":
    if sys.argv[1] == "stil":
        stil()
    elif sys.argv[1] == "ftp":
        ftp(sys.argv[2], sys.argv[3], sys.argv[4], dict(a.split("=", 1) for a in sys.argv[5:]))
    else:
        smtp(sys.argv[2])
