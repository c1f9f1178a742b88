"""SMTP server on 127.0.0.1 for the e-mail tests.

Prints the port it listens on, then serves until killed. Every message it
accepts is written to <saida>/<n>.json with the envelope, whether it came over
TLS and after a login; every MAIL command is appended to <saida>/mail.log.

Modes: plain (no TLS), starttls (offers STARTTLS), implicit (TLS on connect),
silent (accepts connections and never answers), stall (takes the whole message,
writes the time it had it, in ms since the epoch, to <saida>/parado.log and never
answers its end). Every login the server is given, right or wrong,
is appended to <saida>/auth.log with whether it came over TLS.
"""
import argparse
import asyncio
import base64
import json
import os
import ssl
import time

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

USUARIO = b"conta@exemplo.com.br"
SENHA = b"segredo"


class Gravador:
    def __init__(self, saida, calar=False):
        self.saida = saida
        self.calar = calar
        self.n = 0

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        with open(os.path.join(self.saida, "mail.log"), "a") as f:
            f.write(address + "\n")
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.calar:
            # When the whole message was in: the client's wait is counted from here.
            with open(os.path.join(self.saida, "parado.log"), "w") as f:
                f.write("%d\n" % int(time.time() * 1000))
            await asyncio.sleep(3600)
        self.n += 1
        ssl_obj = server.transport.get_extra_info("ssl_object")
        registro = {
            "from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "tls": ssl_obj is not None,
            "tlsversion": ssl_obj.version() if ssl_obj is not None else "",
            "auth": bool(session.authenticated),
            "data": base64.b64encode(envelope.original_content or envelope.content).decode(),
        }
        caminho = os.path.join(self.saida, "%d.json" % self.n)
        with open(caminho + ".tmp", "w") as f:
            json.dump(registro, f)
        os.replace(caminho + ".tmp", caminho)
        return "250 Message accepted for delivery"


def autenticador(server, session, envelope, mechanism, auth_data):
    with open(os.path.join(server.saida_auth, "auth.log"), "a") as f:
        f.write("tls\n" if server.transport.get_extra_info("ssl_object") is not None else "plain\n")
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == USUARIO and auth_data.password == SENHA
    return AuthResult(success=ok, handled=False)


async def principal(args):
    contexto = None
    if args.modo in ("starttls", "implicit"):
        contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexto.load_cert_chain(args.cert, args.key)
    loop = asyncio.get_running_loop()
    if args.modo == "silent":
        async def calado(reader, writer):
            await asyncio.sleep(3600)
        servidor = await asyncio.start_server(calado, "127.0.0.1", 0)
    else:
        gravador = Gravador(args.saida, calar=args.modo == "stall")

        def fabrica():
            smtp = SMTP(
                gravador,
                hostname="teste.local",
                tls_context=contexto if args.modo == "starttls" else None,
                # Logins only over TLS, unless the test asks for one in plain text.
                auth_require_tls=not (args.auth_plain or args.modo == "implicit"),
                authenticator=autenticador,
                loop=loop,
            )
            smtp.saida_auth = args.saida
            return smtp

        servidor = await loop.create_server(
            fabrica, "127.0.0.1", 0, ssl=contexto if args.modo == "implicit" else None)
    print(servidor.sockets[0].getsockname()[1], flush=True)
    async with servidor:
        await servidor.serve_forever()


if __name__ == "__main__":
    p = argparse.ArgumentParser()
    p.add_argument("--modo", default="plain")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--saida", required=True)
    p.add_argument("--auth-plain", action="store_true")
    asyncio.run(principal(p.parse_args()))
